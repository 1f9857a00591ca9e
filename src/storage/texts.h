#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The memo pad's own texts, all in this one file: the captions of its boxes
// and their buttons, every question, notice and reason it gives, the
// entries of the popup menu, and the names and descriptions (which the
// tooltips show) of the controls. They are Japanese, as the memo pad's
// users read them. Here in storage, which every folder that shows or gives
// one of them may include.
namespace Texts {

// The boxes and the window's message bar.

inline QString applicationTitle() {
    return QStringLiteral("Vellon");
}
inline QString yesButton() {
    return QStringLiteral("はい(&Y)");
}
inline QString noButton() {
    return QStringLiteral("いいえ(&N)");
}
inline QString okButton() {
    return QStringLiteral("OK");
}

// A notice that a file could not be read or written: what failed, the file
// and, where known, the system's reason, one to a line.
inline QString fileFailure(const QString &what, const QString &path, const QString &reason = {}) {
    QString text = what + u'\n' + path;
    if (!reason.isEmpty())
        text += u'\n' + reason;
    return text;
}

// Start-up and the way out.

inline QString alreadyRunning() {
    return QStringLiteral("既に起動されています");
}
inline QString saveBeforeEnd() {
    return QStringLiteral("テキストを保存しますか？");
}

// The memo file.

inline QString memoUnreadable() {
    return QStringLiteral("テキストファイルを読み込めませんでした。");
}
inline QString memoNotSaved() {
    return QStringLiteral("テキストを保存できませんでした。");
}
// What a write in place cut short adds to the reason, on lines of their
// own: whether the recovery copy holds the memo.
inline QString memoCutShort(bool copyKept) {
    return QStringLiteral("\nファイルは途中までしか書き込まれていません。\n") +
           (copyKept ? QStringLiteral("テキストは復元用のコピーに残してあります。")
                     : QStringLiteral("復元用のコピーも書き込めなかったため、"
                                      "テキストはこのメモにだけあります。"));
}
inline QString overwriteMemo() {
    return QStringLiteral("メモファイルはほかで変更されています。上書きしますか？");
}
inline QString followChange() {
    return QStringLiteral(
        "メモファイルがほかのプログラムで変更されました。変更後の内容を読み込みますか？");
}
// The reasons a memo file or a memo is refused, with the numbers as a
// Japanese reader writes them.
inline QString tooLarge(const QString &what, const QString &megabytes, const QString &limit) {
    return QStringLiteral("%1が大きすぎます（%2 MB、上限 %3 MB）").arg(what, megabytes, limit);
}
inline QString fileTooLarge(const QString &megabytes, const QString &limit) {
    return tooLarge(QStringLiteral("ファイル"), megabytes, limit);
}
inline QString textTooLarge(const QString &megabytes, const QString &limit) {
    return tooLarge(QStringLiteral("テキスト"), megabytes, limit);
}
inline QString tooManyLines(const QString &lines, const QString &limit) {
    return QStringLiteral("行が多すぎます（%1 行、上限 %2 行）").arg(lines, limit);
}
inline QString lineTooLong(const QString &characters, const QString &limit) {
    return QStringLiteral("長すぎる行があります（%1 文字、上限 %2 文字）").arg(characters, limit);
}

// The recovery copy.

inline QString restoreCopy() {
    return QStringLiteral("保存されていないテキストが残っています。復元しますか？");
}
inline QString copyUnreadable() {
    return QStringLiteral("保存されていないテキストを読み込めませんでした。");
}

// The picture.

inline QString noPicture() {
    return QStringLiteral("保存する画像がありません。");
}
inline QString overwritePicture() {
    return QStringLiteral("画像ファイルはほかで変更されています。上書きしますか？");
}
inline QString pictureNotSaved() {
    return QStringLiteral("画像を保存できませんでした。");
}
inline QString pictureUnreadable() {
    return QStringLiteral("画像ファイルを読み込めませんでした。");
}

// The popup menu's commands.

inline QString clearMainMemo() {
    return QStringLiteral("メインメモ帳の内容を消去しますか？");
}
inline QString clearSubMemo() {
    return QStringLiteral("サブメモ帳の内容を消去しますか？");
}
inline QString awayExplanation() {
    return QStringLiteral("フォームを一時待避します。\n"
                          "Awayボタンを押しても同等の動作をします。\n"
                          "Menuボタンの上の部分を右クリックしても同様です。\n"
                          "元に戻したい場合は、画面の左上にマウスカーソルを運んで下さい。");
}
inline QString aboutTitle() {
    return QStringLiteral("ばーじょん");
}
// The About box's five lines, with who made this build and where it is
// published.
inline QString about(QStringView authorName, QStringView authorEmail, QStringView webAddress,
                     QStringView years, QStringView maker) {
    return QStringList{
        QStringLiteral("Vellon VER 1.01a"),
        QString(),
        QStringLiteral("制作\u3000 \u3000%1  %2").arg(authorName, authorEmail),
        QStringLiteral("最新版\u3000%1").arg(webAddress),
        QStringLiteral("%1  %2").arg(years, maker),
    }
        .join(u'\n');
}

// The popup menu's entries.

inline QString stampTimeEntry() {
    return QStringLiteral("現在時刻の入力");
}
inline QString saveEntry() {
    return QStringLiteral("テキストを保存(Saveボタン)");
}
inline QString explainedAwayEntry() {
    return QStringLiteral("一時待避(Awayボタン)");
}
inline QString clearMainEntry() {
    return QStringLiteral("テキストを消去（メイン）");
}
inline QString clearSubEntry() {
    return QStringLiteral("テキストを消去（サブ）");
}
inline QString reloadPictureEntry() {
    return QStringLiteral("ファイルから画像を読み直す");
}
inline QString saveAndQuitEntry() {
    return QStringLiteral("テキストを保存して終了");
}
inline QString quitWithoutSavingEntry() {
    return QStringLiteral("テキストを保存せずに終了");
}
inline QString aboutEntry() {
    return QStringLiteral("About");
}

// The controls' names and descriptions for screen readers; the button
// column's tooltips say what the descriptions say.

inline QString mainMemoName() {
    return QStringLiteral("メインメモ");
}
inline QString mainMemoDescription() {
    return QStringLiteral("Saveでファイルに保存するメモ");
}
inline QString subMemoName() {
    return QStringLiteral("サブメモ");
}
inline QString subMemoDescription() {
    return QStringLiteral("保存しない下書きのメモ");
}
inline QString pictureName() {
    return QStringLiteral("画像");
}
inline QString pictureDescription() {
    return QStringLiteral("クリップボードから取り込んだ画像");
}
inline QString sizeBarName() {
    return QStringLiteral("ウィンドウの大きさ");
}
inline QString sizeBarDescription() {
    return QStringLiteral("ウィンドウの大きさを4段階から選ぶ");
}
inline QString fontBarName() {
    return QStringLiteral("文字の大きさ");
}
inline QString fontBarDescription() {
    return QStringLiteral("メモの文字の大きさを9から30ポイントで選ぶ");
}
inline QString splitBarName() {
    return QStringLiteral("サブメモの位置");
}
inline QString splitBarDescription() {
    return QStringLiteral("サブメモを隠すか、右か下に置く");
}
inline QString menuButtonDescription() {
    return QStringLiteral("メニューを開く");
}
inline QString saveButtonDescription() {
    return QStringLiteral("メインメモをファイルに保存する");
}
inline QString endButtonDescription() {
    return QStringLiteral("保存するか尋ねてから終了する");
}
inline QString awayButtonDescription() {
    return QStringLiteral("ウィンドウを隠す。画面の左上隅にポインタを置くと戻る");
}
inline QString modeToggleDescription() {
    return QStringLiteral("メインメモと画像の表示を切り替える");
}
inline QString clipButtonDescription() {
    return QStringLiteral("クリップボードの画像を取り込む");
}
inline QString pictureSaveButtonDescription() {
    return QStringLiteral("画像をファイルに保存する");
}
inline QString messageBarName() {
    return QStringLiteral("お知らせ");
}
inline QString messageBarDescription() {
    return QStringLiteral("メモファイルについての質問とお知らせ。Alt+YとAlt+Nでも答えられる");
}

} // namespace Texts
