#include "platform/clipboardtransport_win.h"

#include <QList>
#include <QMetaObject>
#include <QTimer>
#include <QWinEventNotifier>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <windows.h>

namespace {

// As long as the X11 transport waits for an owner.
constexpr int ownerAnswerMilliseconds = 5000;
// Another program may hold the clipboard open for a moment.
constexpr int openAttempts = 20;
constexpr DWORD openRetryMilliseconds = 10;

// What another Qt program calls a format it names by MIME type.
constexpr QLatin1StringView qtMimePrefix("application/x-qt-windows-mime;value=\"");

// The clipboard's format names as the picture code knows them.
QString mimeTypeOf(UINT format) {
    switch (format) {
    case CF_DIB:
    case CF_DIBV5:
    case CF_BITMAP:
        return QStringLiteral("image/bmp");
    case CF_UNICODETEXT:
        return QStringLiteral("text/plain");
    default:
        break;
    }
    wchar_t buffer[256];
    const int length = GetClipboardFormatNameW(format, buffer, int(std::size(buffer)));
    if (length <= 0)
        return {};
    const QString name = QString::fromWCharArray(buffer, length);
    if (name == u"PNG")
        return QStringLiteral("image/png");
    if (name == u"JFIF")
        return QStringLiteral("image/jpeg");
    if (name == u"GIF")
        return QStringLiteral("image/gif");
    if (name.startsWith(qtMimePrefix) && name.endsWith(u'"'))
        return name.mid(qtMimePrefix.size(), name.size() - qtMimePrefix.size() - 1);
    if (name.startsWith(u"image/"))
        return name;
    return {};
}

// The formats on the clipboard, listed by the system without opening the
// clipboard or asking its owner.
QList<UINT> offeredFormats() {
    QList<UINT> formats(64);
    UINT count = 0;
    while (!GetUpdatedClipboardFormats(formats.data(), UINT(formats.size()), &count)) {
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || formats.size() > 4096)
            return {};
        formats.resize(formats.size() * 4);
    }
    formats.resize(count);
    return formats;
}

// A DIB as a BMP file: the file header in front, which says where the
// pixels start after the bitmap header, its colour masks and its palette.
QByteArray bmpFileOf(const unsigned char *dib, size_t size) {
    if (size < sizeof(BITMAPINFOHEADER))
        return {};
    BITMAPINFOHEADER header;
    std::memcpy(&header, dib, sizeof header);
    if (header.biSize < sizeof header || header.biSize > size)
        return {};
    size_t masks = 0;
    if (header.biSize == sizeof header && header.biCompression == BI_BITFIELDS)
        masks = 3 * sizeof(DWORD);
    size_t colours = header.biClrUsed;
    if (colours == 0 && header.biBitCount <= 8)
        colours = size_t(1) << header.biBitCount;
    if (colours > 256)
        return {};
    const size_t pixelsAt = sizeof(BITMAPFILEHEADER) + header.biSize + masks + colours * 4;
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42; // "BM"
    file.bfSize = DWORD(sizeof file + size);
    file.bfOffBits = DWORD(pixelsAt);
    QByteArray bytes(sizeof file + size, Qt::Uninitialized);
    std::memcpy(bytes.data(), &file, sizeof file);
    std::memcpy(bytes.data() + sizeof file, dib, size);
    return bytes;
}

// The clipboard format to read for a MIME type, among those offered.
std::optional<UINT> formatFor(const QString &mimeType, const QList<UINT> &offered) {
    // The system makes CF_DIB of any bitmap on the clipboard.
    if (mimeType == u"image/bmp")
        return CF_DIB;
    for (const UINT format : offered)
        if (mimeTypeOf(format) == mimeType)
            return format;
    return std::nullopt;
}

} // namespace

// One reading of the clipboard on a thread of its own, shared by the thread
// and the question: whichever lets go last frees it, so the thread touches
// no QObject and may outlive the question, the transport and the event loop
// while an owner hangs.
struct WindowsClipboardReading {
    WindowsClipboardReading(UINT clipboardFormat, qsizetype largest)
        : format(clipboardFormat)
        , largestBytes(largest)
        , done(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~WindowsClipboardReading() {
        if (done)
            CloseHandle(done);
    }
    WindowsClipboardReading(const WindowsClipboardReading &) = delete;
    WindowsClipboardReading &operator=(const WindowsClipboardReading &) = delete;

    bool finished() const { return WaitForSingleObject(done, 0) == WAIT_OBJECT_0; }

    // On the reading thread.
    void read() {
        bool opened = false;
        for (int attempt = 0; attempt < openAttempts && !opened; ++attempt) {
            opened = OpenClipboard(nullptr);
            if (!opened)
                Sleep(openRetryMilliseconds);
        }
        if (opened) {
            // Where the owner renders late, this waits for it.
            if (HANDLE handle = GetClipboardData(format)) {
                const size_t size = GlobalSize(handle);
                const auto *bytes = static_cast<const unsigned char *>(GlobalLock(handle));
                if (bytes && size <= size_t(largestBytes)) {
                    data = format == CF_DIB
                               ? bmpFileOf(bytes, size)
                               : QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size));
                    if (data.size() > largestBytes)
                        data.clear();
                }
                if (bytes)
                    GlobalUnlock(handle);
            }
            CloseClipboard();
        }
        SetEvent(done);
    }

    static DWORD WINAPI run(void *shared) {
        const std::unique_ptr<std::shared_ptr<WindowsClipboardReading>> reading(
            static_cast<std::shared_ptr<WindowsClipboardReading> *>(shared));
        (*reading)->read();
        return 0;
    }

    const UINT format;
    const qsizetype largestBytes;
    const HANDLE done;
    // Written by the reading thread before done is set, read after.
    QByteArray data;
};

namespace {

class WindowsFormatsQuestion : public ClipboardFormatsQuestion {
public:
    explicit WindowsFormatsQuestion(QObject *parent)
        : ClipboardFormatsQuestion(parent) {
        QStringList formats;
        for (const UINT format : offeredFormats()) {
            const QString mimeType = mimeTypeOf(format);
            if (!mimeType.isEmpty() && !formats.contains(mimeType))
                formats.append(mimeType);
        }
        // Answered at the next turn of the loop, once the asker has
        // connected; deleting the question drops the answer.
        QMetaObject::invokeMethod(
            this, [this, formats] { answer(formats); }, Qt::QueuedConnection);
    }
};

class WindowsDataQuestion : public ClipboardDataQuestion {
public:
    WindowsDataQuestion(std::shared_ptr<WindowsClipboardReading> reading, QObject *parent)
        : ClipboardDataQuestion(parent)
        , m_reading(std::move(reading)) {
        if (!m_reading || !m_reading->done) {
            QMetaObject::invokeMethod(
                this, [this] { answer({}); }, Qt::QueuedConnection);
            return;
        }
        auto *notifier = new QWinEventNotifier(m_reading->done, this);
        connect(notifier, &QWinEventNotifier::activated, this, [this] {
            // A manual-reset event stays set: the answer goes once.
            if (!m_answered) {
                m_answered = true;
                answer(m_reading->data);
            }
        });
        QTimer::singleShot(ownerAnswerMilliseconds, this, [this] {
            if (!m_answered) {
                m_answered = true;
                answer({});
            }
        });
    }

private:
    std::shared_ptr<WindowsClipboardReading> m_reading;
    bool m_answered = false;
};

} // namespace

// A message-only window that the system tells of every change of the
// clipboard (WM_CLIPBOARDUPDATE), whatever Qt platform the program runs on.
// Qt's event loop dispatches its messages.
class WindowsClipboardListener {
public:
    explicit WindowsClipboardListener(std::function<void()> changed)
        : m_changed(std::move(changed)) {
        static const ATOM windowClass = [] {
            WNDCLASSW description = {};
            description.lpfnWndProc = &WindowsClipboardListener::windowProc;
            description.hInstance = GetModuleHandleW(nullptr);
            description.lpszClassName = L"vlpadClipboardListener";
            return RegisterClassW(&description);
        }();
        m_window = CreateWindowExW(0, MAKEINTATOM(windowClass), L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
        if (!m_window)
            return;
        SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        AddClipboardFormatListener(m_window);
    }
    ~WindowsClipboardListener() {
        if (m_window) {
            RemoveClipboardFormatListener(m_window);
            DestroyWindow(m_window);
        }
    }
    WindowsClipboardListener(const WindowsClipboardListener &) = delete;
    WindowsClipboardListener &operator=(const WindowsClipboardListener &) = delete;

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_CLIPBOARDUPDATE) {
            if (auto *listener = reinterpret_cast<WindowsClipboardListener *>(
                    GetWindowLongPtrW(window, GWLP_USERDATA)))
                listener->m_changed();
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    std::function<void()> m_changed;
    HWND m_window = nullptr;
};

WindowsClipboardTransport::WindowsClipboardTransport(QObject *parent)
    : ClipboardTransport(parent)
    , m_listener(std::make_unique<WindowsClipboardListener>([this] { emit changed(); })) {}

WindowsClipboardTransport::~WindowsClipboardTransport() = default;

ClipboardFormatsQuestion *WindowsClipboardTransport::askFormats(QObject *parent) {
    return new WindowsFormatsQuestion(parent);
}

ClipboardDataQuestion *WindowsClipboardTransport::askData(const QByteArray &format,
                                                          qsizetype largestBytes, QObject *parent) {
    const std::shared_ptr<WindowsClipboardReading> last = m_lastReading.lock();
    const std::optional<UINT> clipboardFormat =
        formatFor(QString::fromLatin1(format), offeredFormats());
    // An owner that has not answered the last reading will not answer this
    // one either; a reading waiting for it holds the clipboard open.
    if (!clipboardFormat || (last && !last->finished()))
        return new WindowsDataQuestion(nullptr, parent);
    auto reading = std::make_shared<WindowsClipboardReading>(*clipboardFormat, largestBytes);
    auto *shared = new std::shared_ptr<WindowsClipboardReading>(reading);
    HANDLE thread = CreateThread(nullptr, 0, &WindowsClipboardReading::run, shared, 0, nullptr);
    if (!thread) {
        delete shared;
        return new WindowsDataQuestion(nullptr, parent);
    }
    CloseHandle(thread);
    m_lastReading = reading;
    return new WindowsDataQuestion(std::move(reading), parent);
}
