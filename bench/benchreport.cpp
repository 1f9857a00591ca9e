// Turns the samples of a benchmark run into the tables of the README: the
// median of each figure with its spread (the middle half of the samples,
// 25th to 75th percentile), the references beside it, the ratio and the
// target. Reads tab-separated "figure program case value" lines.
//
//   bench-report RESULTS.tsv

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Key = std::string; // "figure program case"
std::map<Key, std::vector<double>> samples;

Key key(const std::string &figure, const std::string &program, const std::string &c) {
    return figure + " " + program + " " + c;
}

double percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const double at = q * double(v.size() - 1);
    const size_t below = size_t(at);
    if (below + 1 >= v.size())
        return v.back();
    return v[below] + (v[below + 1] - v[below]) * (at - double(below));
}

struct Summary {
    double median, low, high;
    size_t n;
};

std::optional<Summary> summary(const Key &k) {
    auto it = samples.find(k);
    if (it == samples.end() || it->second.empty())
        return std::nullopt;
    const auto &v = it->second;
    return Summary{percentile(v, 0.5), percentile(v, 0.25), percentile(v, 0.75), v.size()};
}

std::string number(double v, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

std::string cell(const std::optional<Summary> &s, int decimals) {
    if (!s)
        return "—";
    if (s->n < 3 || s->low == s->high)
        return number(s->median, decimals);
    return number(s->median, decimals) + " [" + number(s->low, decimals) + "–" +
           number(s->high, decimals) + "]";
}

enum class Goal { None, RatioAtMost, RatioAtLeast, AtMost, Below };

struct Row {
    std::string label;
    std::string figure;
    std::string vlpad;     // program and case, "vlpad 10mb"
    std::string reference; // "qt 10mb", "iconv 10mb", or empty
    std::string floor;     // "x11 none" or empty
    int decimals;
    Goal goal;
    double target;
    // The reference's figure where it differs from the memo pad's: the bare
    // window has no recovery copy, so its keystrokes stand beside each case.
    std::string referenceFigure = {};
};

std::string targetText(const Row &r) {
    switch (r.goal) {
    case Goal::None:
        return "";
    case Goal::RatioAtMost:
        return "≤ " + number(r.target, 2) + "x";
    case Goal::RatioAtLeast:
        return "≥ " + number(r.target, 2) + "x";
    case Goal::AtMost:
        return "≤ " + number(r.target, 0);
    case Goal::Below:
        return "< " + number(r.target, 0);
    }
    return "";
}

std::string metText(const Row &r, const std::optional<Summary> &v,
                    const std::optional<double> &ratio) {
    bool met = false;
    switch (r.goal) {
    case Goal::None:
        return "";
    case Goal::RatioAtMost:
    case Goal::RatioAtLeast:
        if (!ratio)
            return "?";
        met = r.goal == Goal::RatioAtMost ? *ratio <= r.target : *ratio >= r.target;
        break;
    case Goal::AtMost:
    case Goal::Below:
        if (!v)
            return "?";
        met = r.goal == Goal::AtMost ? v->median <= r.target : v->median < r.target;
        break;
    }
    return met ? "met" : "**missed**";
}

void table(const std::vector<std::string> &header, const std::vector<Row> &rows, bool withFloor) {
    std::string line = "|", rule = "|";
    for (const std::string &h : header) {
        line += " " + h + " |";
        rule += h == header.front() ? "---|" : "--:|";
    }
    std::printf("%s\n%s\n", line.c_str(), rule.c_str());
    for (const Row &r : rows) {
        const auto v = summary(r.figure + " " + r.vlpad);
        const std::string &refFigure = r.referenceFigure.empty() ? r.figure : r.referenceFigure;
        const auto ref =
            r.reference.empty() ? std::nullopt : summary(refFigure + " " + r.reference);
        const auto floor = r.floor.empty() ? std::nullopt : summary(r.figure + " " + r.floor);
        std::optional<double> ratio;
        if (v && ref && ref->median > 0)
            ratio = v->median / ref->median;
        std::printf("| %s | %s | %s |", r.label.c_str(), cell(v, r.decimals).c_str(),
                    cell(ref, r.decimals).c_str());
        if (withFloor)
            std::printf(" %s |", cell(floor, r.decimals).c_str());
        std::printf(" %s | %s | %s |\n", ratio ? (number(*ratio, 2) + "x").c_str() : "—",
                    targetText(r).c_str(), metText(r, v, ratio).c_str());
    }
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench-report RESULTS.tsv\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string figure, program, c;
        double value;
        if (fields >> figure >> program >> c >> value)
            samples[key(figure, program, c)].push_back(value);
    }

    using G = Goal;
    const std::vector<Row> programs = {
        {"start-up to first paint, no memo (ms)", "startup_ms", "vlpad none", "qt none", "x11 none",
         1, G::RatioAtMost, 1.15},
        {"start-up to first paint, 1 MB memo (ms)", "startup_ms", "vlpad 1mb", "qt 1mb", "", 1,
         G::None, 0},
        {"start-up to first paint, 10 MB memo (ms)", "startup_ms", "vlpad 10mb", "qt 10mb", "", 1,
         G::RatioAtMost, 1.10},
        {"resident set 2 s after first paint, no memo (MB)", "rss_mb", "vlpad none", "qt none",
         "x11 none", 1, G::RatioAtMost, 1.10},
        {"resident set, 1 MB memo (MB)", "rss_mb", "vlpad 1mb", "qt 1mb", "", 1, G::RatioAtMost,
         1.10},
        {"resident set, 10 MB memo (MB)", "rss_mb", "vlpad 10mb", "qt 10mb", "", 1, G::RatioAtMost,
         1.10},
        {"proportional set 2 s after first paint, no memo (MB)", "pss_mb", "vlpad none", "qt none",
         "x11 none", 1, G::RatioAtMost, 1.10},
        {"proportional set, 1 MB memo (MB)", "pss_mb", "vlpad 1mb", "qt 1mb", "", 1, G::RatioAtMost,
         1.10},
        {"proportional set, 10 MB memo (MB)", "pss_mb", "vlpad 10mb", "qt 10mb", "", 1,
         G::RatioAtMost, 1.10},
        {"idle CPU, window shown (ms per 30 s)", "idle_cpu_ms_shown", "vlpad none", "qt none",
         "x11 none", 1, G::AtMost, 10},
        {"idle CPU, window hidden (ms per 30 s)", "idle_cpu_ms_hidden", "vlpad none", "qt none",
         "x11 none", 1, G::AtMost, 10},
        {"idle context switches, shown (per 30 s)", "idle_switches_shown", "vlpad none", "qt none",
         "x11 none", 0, G::None, 0},
        {"idle context switches, hidden (per 30 s)", "idle_switches_hidden", "vlpad none",
         "qt none", "x11 none", 0, G::None, 0},
        {"Save button to 10 MB memo file whole on disk (ms)", "save_button_ms", "vlpad 10mb", "",
         "", 1, G::Below, 100},
        {"keystroke to paint, 10 MB memo, no recovery copy being made (ms)", "keystroke_ms",
         "vlpad 10mb", "qt 10mb", "", 1, G::None, 0},
        {"keystroke to paint, 10 MB memo, while the text is taken for the copy (ms)",
         "keystroke_taking_ms", "vlpad 10mb", "qt 10mb", "", 1, G::None, 0, "keystroke_ms"},
        {"keystroke to paint, 10 MB memo, while the copy is written (ms)", "keystroke_writing_ms",
         "vlpad 10mb", "qt 10mb", "", 1, G::None, 0, "keystroke_ms"},
        {"recovery copy of a 10 MB memo, the writer's time (ms)", "copy_write_ms", "vlpad 10mb", "",
         "", 1, G::None, 0},
    };
    const std::vector<Row> storage = {
        {"load 1 MB: read + decode (MB/s)", "load_mbs", "vlpad 1mb", "iconv 1mb", "", 0,
         G::RatioAtLeast, 1.0},
        {"load 10 MB (MB/s)", "load_mbs", "vlpad 10mb", "iconv 10mb", "", 0, G::RatioAtLeast, 1.0},
        {"load 50 MB (MB/s)", "load_mbs", "vlpad 50mb", "iconv 50mb", "", 0, G::RatioAtLeast, 1.0},
        {"save 1 MB: encode + write + fsync (MB/s)", "save_mbs", "vlpad 1mb", "iconv 1mb", "", 0,
         G::RatioAtLeast, 1.0},
        {"save 10 MB (MB/s)", "save_mbs", "vlpad 10mb", "iconv 10mb", "", 0, G::RatioAtLeast, 1.0},
        {"save 50 MB (MB/s)", "save_mbs", "vlpad 50mb", "iconv 50mb", "", 0, G::RatioAtLeast, 1.0},
        {"save 10 MB, iconv replacing the file as vlpad does (MB/s)", "save_mbs", "vlpad 10mb",
         "iconv-replace 10mb", "", 0, G::None, 0},
        {"decode alone, 10 MB in memory (MB/s)", "decode_mbs", "vlpad 10mb", "iconv 10mb", "", 0,
         G::None, 0},
        {"encode alone, 10 MB in memory (MB/s)", "encode_mbs", "vlpad 10mb", "iconv 10mb", "", 0,
         G::None, 0},
    };

    // Memory is sampled in kB and shown in MB.
    for (const char *figure : {"rss", "pss"})
        for (auto &[k, v] : std::map(samples))
            if (k.rfind(std::string(figure) + "_kb ", 0) == 0) {
                auto &mb = samples[std::string(figure) + "_mb" + k.substr(k.find(' '))];
                for (double kb : v)
                    mb.push_back(kb / 1024.0);
            }

    table({"figure", "vlpad", "bare Qt window", "bare X11 window", "vlpad / Qt", "target", ""},
          programs, true);
    if (const auto aimed = samples.find("keystroke_overlapped vlpad 10mb");
        aimed != samples.end()) {
        const auto landed = std::count(aimed->second.begin(), aimed->second.end(), 1.0);
        std::printf(
            "\nOf %zu keystrokes aimed at a recovery copy being made, %td landed while it was "
            "(%zu while the text was taken, %zu while the copy was written).\n",
            aimed->second.size(), landed, samples["keystroke_taking_ms vlpad 10mb"].size(),
            samples["keystroke_writing_ms vlpad 10mb"].size());
    }
    std::printf("\n");
    table({"figure", "vlpad storage code", "glibc iconv", "vlpad / iconv", "target", ""}, storage,
          false);
    return 0;
}
