#include "window/away.h"

#include "window/userprompts.h"
#include "window/windowhost.h"

#include <QTimer>

namespace Away {

QString explanation() {
    return QStringLiteral("フォームを一時待避します。\r\n"
                          "Awayボタンを押しても同等の動作をします。\r\n"
                          "Menuボタンの上の部分を右クリックしても同様です。\r\n"
                          "元に戻したい場合は、画面の左上にマウスカーソルを運んで下さい。");
}

void explain(WindowHost &window, QTimer *cornerTimer, UserPrompts &prompts) {
    window.hideWindow();
    cornerTimer->stop();
    prompts.tell(explanation());
    if (window.isUnloaded())
        return;
    window.hideWindow();
    cornerTimer->start();
}

} // namespace Away
