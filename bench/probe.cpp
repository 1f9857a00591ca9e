// Starts a program on the X server in DISPLAY and measures it from outside:
// the time from its exec to its first paint, its memory, its idle cost and
// the time its Save button takes to put the memo file on disk. Prints one
// "name value" line per figure.
//
//   bench-probe startup [--memory-after MS] [--image FILE.ppm] -- PROGRAM [ARG...]
//   bench-probe idle [--seconds S] [--away X,Y] -- PROGRAM [ARG...]
//   bench-probe save --at X,Y --file PATH [--clicks N] -- PROGRAM [ARG...]
//
// X,Y are pixels from the top-left corner of the program's window.

#include "child.h"
#include "clock.h"
#include "firstpaint.h"
#include "pointer.h"
#include "procstats.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits.h>
#include <map>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

[[noreturn]] void usage() {
    std::fprintf(stderr,
                 "usage: bench-probe startup|idle|save [OPTION VALUE]... -- PROGRAM [ARG...]\n");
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

} // namespace

int main(int argc, char **argv) {
    const Arguments args = parse(argc, argv);
    if (args.mode == "startup")
        return startup(args);
    if (args.mode == "idle")
        return idle(args);
    if (args.mode == "save")
        return save(args);
    usage();
}
