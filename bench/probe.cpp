// Starts a program on the X server in DISPLAY and measures it from outside:
// the time from its exec to its first paint, its memory, its idle cost, the
// time its Save button takes to put the memo file on disk and the time from
// a key to its paint, with and without a recovery copy being made. Prints
// one "name value" line per figure.
//
//   bench-probe startup [--memory-after MS] [--image FILE.ppm] -- PROGRAM [ARG...]
//   bench-probe idle [--seconds S] [--away X,Y] -- PROGRAM [ARG...]
//   bench-probe save --at X,Y --file PATH [--clicks N] -- PROGRAM [ARG...]
//   bench-probe keystroke --at X,Y [--keys N] [--gap-ms MS] [--copy PATH] -- PROGRAM [ARG...]
//
// X,Y are pixels from the top-left corner of the program's window.

#include "child.h"
#include "clock.h"
#include "firstpaint.h"
#include "folderevents.h"
#include "keyboard.h"
#include "pointer.h"
#include "procstats.h"
#include "windowpaints.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits.h>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

[[noreturn]] void usage() {
    std::fprintf(
        stderr,
        "usage: bench-probe startup|idle|save|keystroke [OPTION VALUE]... -- PROGRAM [ARG...]\n");
    std::exit(2);
}

[[noreturn]] void fail(const char *what) {
    std::fprintf(stderr, "probe: %s\n", what);
    std::exit(1);
}

struct Arguments {
    std::string mode;
    std::map<std::string, std::string> options;
    std::vector<std::string> program;

    std::string option(const std::string &name, const std::string &fallback = {}) const {
        auto it = options.find(name);
        return it == options.end() ? fallback : it->second;
    }
    long number(const std::string &name, long fallback) const {
        const std::string value = option(name);
        return value.empty() ? fallback : std::stol(value);
    }
    Pointer::Point point(const std::string &name) const {
        Pointer::Point p{};
        if (std::sscanf(option(name).c_str(), "%d,%d", &p.x, &p.y) != 2)
            usage();
        return p;
    }
};

Arguments parse(int argc, char **argv) {
    if (argc < 2)
        usage();
    Arguments args{argv[1], {}, {}};
    int i = 2;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        if (i + 1 >= argc || std::strncmp(argv[i], "--", 2) != 0)
            usage();
        args.options[argv[i] + 2] = argv[i + 1];
    }
    for (++i; i < argc; ++i)
        args.program.emplace_back(argv[i]);
    if (args.program.empty())
        usage();
    return args;
}

void print(const char *name, double value) {
    std::printf("%s %.3f\n", name, value);
    std::fflush(stdout);
}

// The X connection, the program, and its first paint.
struct Session {
    xcb_connection_t *x;
    xcb_screen_t *screen;
    std::unique_ptr<FirstPaintWatch> watch;
    std::unique_ptr<Child> child;
    FirstPaintWatch::Paint paint{};

    explicit Session(const std::vector<std::string> &program) {
        x = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(x))
            fail("cannot connect to the X server in DISPLAY");
        screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
        watch = std::make_unique<FirstPaintWatch>(x, screen->root);
        child = std::make_unique<Child>(program);
        auto painted = watch->wait(child->pid(), nowNs() + 60'000'000'000,
                                   [this] { return child->running(); });
        if (!painted)
            fail(child->running() ? "no window was painted within 60 s" : "the program ended");
        paint = *painted;
        watch->stop();
    }
    ~Session() {
        child.reset();
        watch.reset();
        xcb_disconnect(x);
    }

    Pointer::Point onWindow(Pointer::Point p) const {
        const Pointer::Point origin = Pointer::windowOrigin(x, paint.window);
        return {origin.x + p.x, origin.y + p.y};
    }
};

int startup(const Arguments &args) {
    Session s(args.program);
    print("startup_ms", msBetween(s.child->execNs(), s.paint.timeNs));
    print("first_paint_px", double(s.paint.area.width) * s.paint.area.height);
    if (const std::string image = args.option("image"); !image.empty())
        if (!writeWindowImage(s.x, s.paint.window, image))
            std::fprintf(stderr, "probe: could not write %s\n", image.c_str());
    if (const long after = args.number("memory-after", -1); after >= 0) {
        sleepMs(after - long(msBetween(s.paint.timeNs, nowNs())));
        const auto memory = ProcStats::memory(s.child->pid());
        if (!memory)
            fail("cannot read the program's memory");
        print("rss_kb", double(memory->rssKb));
        print("pss_kb", double(memory->pssKb));
    }
    return 0;
}

// CPU and context switches over seconds of doing nothing, per 30 s.
void measureIdle(Session &s, long seconds, const char *state) {
    const auto before = ProcStats::cpu(s.child->pid());
    sleepMs(seconds * 1000);
    const auto after = ProcStats::cpu(s.child->pid());
    if (!before || !after)
        fail("the program ended while idle");
    const double per30s = 30.0 / double(seconds);
    const ProcStats::ThreadUse used = ProcStats::usedBetween(*before, *after);
    const std::string suffix = std::string("_") + state;
    print(("idle_cpu_ms" + suffix).c_str(), (after->cpuMs - before->cpuMs) * per30s);
    print(("idle_run_ms" + suffix).c_str(), used.runMs * per30s);
    print(("idle_switches" + suffix).c_str(), double(used.contextSwitches) * per30s);
    print(("idle_threads" + suffix).c_str(), double(after->threads.size()));
}

int idle(const Arguments &args) {
    const long seconds = args.number("seconds", 60);
    Session s(args.program);
    // Keep the pointer off the corner that brings a hidden window back.
    Pointer::moveTo(s.x, s.screen->root,
                    {s.screen->width_in_pixels - 1, s.screen->height_in_pixels - 1});
    sleepMs(2000);
    if (!Pointer::isViewable(s.x, s.paint.window))
        fail("the window is not shown");
    measureIdle(s, seconds, "shown");

    // The program's own way to hide where it has one; else the window is
    // taken off the screen from outside, which the program does not notice.
    double hiddenByAway = 0;
    if (!args.option("away").empty()) {
        Pointer::click(s.x, s.screen->root, s.onWindow(args.point("away")));
        sleepMs(1000);
        hiddenByAway = !Pointer::isViewable(s.x, s.paint.window);
    }
    if (!hiddenByAway) {
        xcb_unmap_window(s.x, s.paint.window);
        xcb_flush(s.x);
    }
    sleepMs(1000);
    if (Pointer::isViewable(s.x, s.paint.window))
        fail("the window did not hide");
    print("hidden_by_away", hiddenByAway);
    measureIdle(s, seconds, "hidden");
    return 0;
}

// Waits until a file of that name in the watched folder is renamed into place
// or closed after writing.
bool waitForFile(int inotify, const std::string &name, int64_t deadlineNs) {
    alignas(inotify_event) char buffer[sizeof(inotify_event) + NAME_MAX + 1];
    while (nowNs() < deadlineNs) {
        pollfd p{inotify, POLLIN, 0};
        if (poll(&p, 1, int((deadlineNs - nowNs()) / 1'000'000 + 1)) <= 0)
            continue;
        const ssize_t n = read(inotify, buffer, sizeof buffer);
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->len > 0 && name == event->name)
                return true;
            at += sizeof(inotify_event) + event->len;
        }
    }
    return false;
}

int save(const Arguments &args) {
    const std::string path = args.option("file");
    if (path.empty())
        usage();
    const std::string dir = path.substr(0, path.rfind('/'));
    const std::string name = path.substr(path.rfind('/') + 1);
    struct stat original;
    if (stat(path.c_str(), &original) != 0)
        fail("the memo file is missing");
    const long clicks = args.number("clicks", 5);

    Session s(args.program);
    sleepMs(2000);
    const Pointer::Point button = s.onWindow(args.point("at"));
    for (long i = 0; i < clicks; ++i) {
        const int inotify = inotify_init1(IN_CLOEXEC);
        inotify_add_watch(inotify, dir.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
        Pointer::moveTo(s.x, s.screen->root, button);
        const int64_t pressed = nowNs();
        Pointer::click(s.x, s.screen->root, button);
        const bool written = waitForFile(inotify, name, pressed + 30'000'000'000);
        const int64_t done = nowNs();
        close(inotify);
        struct stat now;
        if (!written || stat(path.c_str(), &now) != 0)
            fail("Save did not write the memo file within 30 s");
        if (now.st_size != original.st_size)
            fail("the saved memo file differs in size from the loaded one");
        print("save_button_ms", msBetween(pressed, done));
        sleepMs(1000);
    }
    return 0;
}

constexpr int64_t msNs = 1'000'000;
constexpr int64_t secondNs = 1'000 * msNs;

struct Keystroke {
    int64_t sentNs;    // the key press sent to the server
    int64_t paintedNs; // the window's next paint reported
};

// One write of the recovery copy as its folder shows it: from the writer's
// chmod of the folder, which starts every write, to the copy linked or
// renamed into place. Before it, the memo pad takes the text on its own
// thread, which the folder does not show.
struct CopyWrite {
    int64_t beginNs;
    int64_t endNs;
};

bool isCopyInPlace(const FolderEvents::Event &e, const std::string &name) {
    // Linked straight in where there was no copy, else renamed over it.
    return (e.mask & (IN_CREATE | IN_MOVED_TO)) && e.name == name;
}

std::vector<CopyWrite> copyWrites(const std::vector<FolderEvents::Event> &events,
                                  const std::string &name) {
    std::vector<CopyWrite> writes;
    int64_t begin = -1;
    for (const FolderEvents::Event &e : events) {
        if ((e.mask & IN_ATTRIB) && e.name.empty() && begin < 0)
            begin = e.timeNs;
        else if (isCopyInPlace(e, name) && begin >= 0) {
            writes.push_back({begin, e.timeNs});
            begin = -1;
        }
    }
    return writes;
}

// The write that the quiet time after key `after` set off, if it began
// before `before` could have set off one of its own.
std::optional<CopyWrite> writeSetOff(const std::vector<CopyWrite> &writes, const Keystroke &after,
                                     const Keystroke &before) {
    for (const CopyWrite &w : writes)
        if (w.beginNs > after.paintedNs + 500 * msNs && w.beginNs < before.sentNs + 500 * msNs)
            return w;
    return std::nullopt;
}

double median(std::vector<int64_t> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : double(v[v.size() / 2]);
}

// Types keys and the like into the program's memo while watching its window
// and, with a copy, the folder of its recovery copy.
struct Typist {
    Session &s;
    WindowPaints paints;
    xcb_keycode_t key;
    std::unique_ptr<FolderEvents> folder;
    std::string copyName;

    Typist(Session &session, const std::string &copy)
        : s(session)
        , paints(s.x, s.paint.window)
        , key(Keyboard::keycodeOf(s.x, 'a')) {
        if (!key)
            fail("the keyboard has no key for a");
        if (!copy.empty()) {
            folder = std::make_unique<FolderEvents>(copy.substr(0, copy.rfind('/')));
            copyName = copy.substr(copy.rfind('/') + 1);
        }
    }

    // Until nothing has been drawn for a while: a blinking caret draws
    // twice a second, and its paint must not pass for a key's.
    void quiet() {
        if (!paints.waitQuiet(50, nowNs() + 10 * secondNs))
            fail("the window did not stop painting");
    }
    Keystroke type() {
        paints.clear();
        const int64_t sent = nowNs();
        Keyboard::press(s.x, s.screen->root, key);
        const auto painted = paints.next(sent + 10 * secondNs);
        if (!painted)
            fail("a key was not painted within 10 s");
        return {sent, *painted};
    }
    // Until a copy whose write began after beganAfterNs is in place.
    void waitForCopy(int64_t beganAfterNs) {
        const int64_t deadline = beganAfterNs + 10 * secondNs;
        for (int64_t seen = beganAfterNs;;) {
            for (const CopyWrite &w : writes())
                if (w.beginNs > beganAfterNs)
                    return;
            const auto inPlace = folder->waitFor(
                seen, deadline, [this](const auto &e) { return isCopyInPlace(e, copyName); });
            if (!inPlace)
                fail("no recovery copy within 10 s of a key");
            seen = *inPlace;
        }
    }
    std::vector<CopyWrite> writes() const { return copyWrites(folder->events(), copyName); }
};

// Qt's coarse timers move the quiet second by up to 5% toward a half-second
// boundary of the clock. A key sent at the same point of the half second
// each time has its copy begin the same time after it, so the next key can
// be aimed at a moment of the write.
void sleepToHalfSecondPoint(int64_t notBeforeNs) {
    constexpr int64_t half = secondNs / 2, point = half / 4;
    const int64_t next = (notBeforeNs - point + half - 1) / half * half + point;
    sleepUntilNs(next);
}

// The time from a key press to the window's next paint, typing into the
// window's focused memo after a click at --at. First keys --gap-ms apart,
// well within the quiet second after which the memo pad writes its
// recovery copy (--copy), so that no copy is made meanwhile. Then, with
// --copy, pairs of keys: the first sets off a copy a second later, the
// second lands while the memo pad takes its text for the copy (even pairs)
// or while the copy is written (odd pairs). The folder tells afterwards
// where each key landed; the copy's writes are timed on the way.
int keystroke(const Arguments &args) {
    const long keys = args.number("keys", 20);
    const int64_t gapNs = args.number("gap-ms", 300) * msNs;
    Session s(args.program);
    sleepMs(2000);
    Pointer::click(s.x, s.screen->root, s.onWindow(args.point("at")));
    Typist typist(s, args.option("copy"));
    typist.quiet();

    // The memo pad takes its text for the copy before the writer begins.
    constexpr int64_t takingAtMostNs = 200 * msNs;
    const auto alone = [&](const Keystroke &k) {
        for (const CopyWrite &w : typist.writes())
            if (w.beginNs - takingAtMostNs < k.paintedNs && w.endNs > k.sentNs)
                return false;
        return true;
    };
    // The first key into a memo does work of its own. Its copy is written
    // before the figures start, so that they are taken with a copy on disk
    // and its writer started, as after any typing.
    const Keystroke warmUp = typist.type();
    if (typist.folder)
        typist.waitForCopy(warmUp.paintedNs);

    std::vector<Keystroke> typing;
    for (long i = 0; i < keys; ++i) {
        typist.quiet();
        typing.push_back(typist.type());
        sleepUntilNs(typing.back().sentNs + gapNs);
    }
    if (!typist.folder) {
        for (const Keystroke &k : typing)
            print("keystroke_ms", msBetween(k.sentNs, k.paintedNs));
        return 0;
    }
    typist.waitForCopy(typing.back().paintedNs);
    for (const Keystroke &k : typing)
        if (alone(k))
            print("keystroke_ms", msBetween(k.sentNs, k.paintedNs));
        else
            std::fprintf(stderr, "probe: a key typed while a copy was made is left out\n");

    // From the key that sets a copy off to the writer's start, and the
    // writer's time: what the aim is taken from.
    std::vector<int64_t> toBegin, writing;
    // How long the text is taken before the writer starts, as far as the
    // keys aimed at it tell: shorter when one came before the quiet second
    // had passed (it set no copy off), longer when one landed. Those keys
    // are spread over it.
    int64_t takingNs = 30 * msNs;
    for (long pair = 0; pair < keys; ++pair) {
        sleepToHalfSecondPoint(typist.writes().back().endNs + 100 * msNs);
        const Keystroke first = typist.type();
        if (toBegin.empty()) {
            // Calibration: where a write begins and how long it takes.
            typist.waitForCopy(first.paintedNs);
            const CopyWrite w = typist.writes().back();
            toBegin.push_back(w.beginNs - first.paintedNs);
            writing.push_back(w.endNs - w.beginNs);
            continue;
        }
        const bool aimAtTaking = pair % 2 == 0;
        const double within = (double(pair / 2) + 0.5) / double((keys + 1) / 2);
        const int64_t lead = int64_t(within * double(takingNs));
        const int64_t aim =
            int64_t(median(toBegin)) + (aimAtTaking ? -lead : int64_t(within * median(writing)));
        sleepUntilNs(first.paintedNs + aim);
        const Keystroke second = typist.type();
        typist.waitForCopy(second.sentNs + 500 * msNs);

        const auto w = writeSetOff(typist.writes(), first, second);
        if (w) {
            toBegin.push_back(w->beginNs - first.paintedNs);
            writing.push_back(w->endNs - w->beginNs);
            print("copy_write_ms", msBetween(w->beginNs, w->endNs));
        }
        const bool overlapped = w && w->endNs > second.sentNs;
        const bool taking = overlapped && w->beginNs > second.sentNs;
        if (aimAtTaking && !w)
            takingNs = std::max<int64_t>(2 * msNs, lead - 2 * msNs);
        else if (aimAtTaking && taking)
            takingNs = std::max(takingNs, lead + 2 * msNs);
        print("keystroke_overlapped", overlapped);
        if (overlapped)
            print(taking ? "keystroke_taking_ms" : "keystroke_writing_ms",
                  msBetween(second.sentNs, second.paintedNs));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    const Arguments args = parse(argc, argv);
    if (args.mode == "startup")
        return startup(args);
    if (args.mode == "idle")
        return idle(args);
    if (args.mode == "save")
        return save(args);
    if (args.mode == "keystroke")
        return keystroke(args);
    usage();
}
