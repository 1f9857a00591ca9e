#include "window/away.h"

#include "app/userprompts.h"

#include <QTimer>
#include <QWidget>

namespace Away {

QString explanation() {
    return QStringLiteral("フォームを一時待避します。\r\n"
                          "Awayボタンを押しても同等の動作をします。\r\n"
                          "Menuボタンの上の部分を右クリックしても同様です。\r\n"
                          "元に戻したい場合は、画面の左上にマウスカーソルを運んで下さい。");
}

void explain(QWidget *window, QTimer *cornerWatch, UserPrompts &prompts) {
    window->hide();
    cornerWatch->stop();
    prompts.tell(explanation());
    window->hide();
    cornerWatch->start();
}

} // namespace Away
