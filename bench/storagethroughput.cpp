// Throughput of the memo pad's own storage code against glibc's iconv on the
// same bytes. Load is read + decode (MemoFile::load against read() and one
// iconv call into UTF-16); save is encode + write + fsync (MemoFile::save
// against one iconv call and write(), fsync(); and, to tell the codec from
// the way the file is replaced, against iconv writing a new file and renaming
// it over the old one as the memo pad does). The in-memory halves,
// MemoCodec::decode and MemoCodec::encode against iconv alone, are measured
// too, to tell the codec from the file. Runs alternate between the programs.
// Prints tab-separated "figure program case value" lines, value in MB/s
// (2^20 bytes of the memo file a second).
//
//   storage-throughput [--reps N] --dir FOLDER CASE=FILE...

#include "storage/memocodec.h"
#include "storage/memofile.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <iconv.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string &what) {
    std::fprintf(stderr, "storage-throughput: %s\n", what.c_str());
    std::exit(1);
}

// One iconv call over the whole input, as a program that trusts its input
// would make it.
void convert(const char *to, const char *from, const char *in, size_t inSize, char *out,
             size_t &outSize) {
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        fail("iconv has no converter");
    char *src = const_cast<char *>(in);
    size_t inLeft = inSize;
    char *dst = out;
    size_t outLeft = outSize;
    if (iconv(cd, &src, &inLeft, &dst, &outLeft) == size_t(-1))
        fail("iconv stopped in the memo");
    iconv_close(cd);
    outSize -= outLeft;
}

QByteArray readFile(const std::string &path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0)
        fail("cannot read " + path);
    QByteArray bytes(st.st_size, Qt::Uninitialized);
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            fail("cannot read " + path);
        done += n;
    }
    close(fd);
    return bytes;
}

QString iconvDecode(const QByteArray &bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    size_t outSize = text.size() * sizeof(char16_t);
    convert("UTF-16LE", "CP932", bytes.data(), bytes.size(), reinterpret_cast<char *>(text.data()),
            outSize);
    text.truncate(outSize / sizeof(char16_t));
    return text;
}

QByteArray iconvEncode(const QString &text) {
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    size_t outSize = bytes.size();
    convert("CP932", "UTF-16LE", reinterpret_cast<const char *>(text.data()),
            text.size() * sizeof(char16_t), bytes.data(), outSize);
    bytes.truncate(outSize);
    return bytes;
}

void writeAndSync(const std::string &path, const QByteArray &bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != bytes.size() || fsync(fd) != 0)
        fail("cannot write " + path);
    close(fd);
}

// The same bytes written as the memo pad writes them: into a new file beside
// the target, synced, then renamed over it.
void replaceAndSync(const std::string &path, const QByteArray &bytes) {
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != bytes.size() || fsync(fd) != 0 ||
        close(fd) != 0 || rename(temp.c_str(), path.c_str()) != 0)
        fail("cannot replace " + path);
}

double seconds(const std::function<void()> &work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Case {
    std::string name;
    std::string path;
};

void measure(const Case &c, const std::string &dir, int reps) {
    const QByteArray bytes = readFile(c.path);
    const QString text = MemoCodec::decode(bytes);
    // What iconv gives back still has CR LF, so encoding it yields the file.
    const QString textWithCrLf = iconvDecode(bytes);
    if (MemoCodec::encode(text) != bytes || iconvEncode(textWithCrLf) != bytes)
        fail(c.path + " does not come back byte for byte");
    const QString vlpadOut = QString::fromStdString(dir + "/vlpad-out.txt");
    const std::string iconvOut = dir + "/iconv-out.txt";
    const double mb = double(bytes.size()) / (1 << 20);

    struct Figure {
        const char *name;
        const char *program;
        std::function<void()> work;
    };
    using Group = std::vector<Figure>;
    const std::vector<Group> groups = {
        {{"load_mbs", "vlpad",
          [&] {
              if (MemoFile::load(QString::fromStdString(c.path)).text.size() != text.size())
                  fail("MemoFile::load lost text");
          }},
         {"load_mbs", "iconv", [&] { (void)iconvDecode(readFile(c.path)); }}},
        {{"save_mbs", "vlpad",
          [&] {
              if (!MemoFile::save(vlpadOut, text).succeeded())
                  fail("MemoFile::save failed");
          }},
         {"save_mbs", "iconv", [&] { writeAndSync(iconvOut, iconvEncode(textWithCrLf)); }},
         {"save_mbs", "iconv-replace",
          [&] { replaceAndSync(iconvOut, iconvEncode(textWithCrLf)); }}},
        {{"decode_mbs", "vlpad", [&] { (void)MemoCodec::decode(bytes); }},
         {"decode_mbs", "iconv", [&] { (void)iconvDecode(bytes); }}},
        {{"encode_mbs", "vlpad", [&] { (void)MemoCodec::encode(text); }},
         {"encode_mbs", "iconv", [&] { (void)iconvEncode(textWithCrLf); }}},
    };
    for (int rep = 0; rep < reps; ++rep) {
        // Rotate which of a group goes first, so that none always finds the
        // others' pages in the cache.
        for (const Group &group : groups) {
            for (size_t k = 0; k < group.size(); ++k) {
                const Figure &f = group[(k + rep) % group.size()];
                std::printf("%s\t%s\t%s\t%.3f\n", f.name, f.program, c.name.c_str(),
                            mb / seconds(f.work));
            }
        }
        std::fflush(stdout);
    }
    unlink(vlpadOut.toStdString().c_str());
    unlink(iconvOut.c_str());
}

} // namespace

int main(int argc, char **argv) {
    int reps = 5;
    std::string dir;
    std::vector<Case> cases;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--reps") == 0 && i + 1 < argc) {
            reps = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--dir") == 0 && i + 1 < argc) {
            dir = argv[++i];
        } else if (const char *eq = std::strchr(argv[i], '=')) {
            cases.push_back({std::string(argv[i], size_t(eq - argv[i])), eq + 1});
        } else {
            fail("usage: storage-throughput [--reps N] --dir FOLDER CASE=FILE...");
        }
    }
    if (dir.empty() || cases.empty())
        fail("usage: storage-throughput [--reps N] --dir FOLDER CASE=FILE...");
    for (const Case &c : cases)
        measure(c, dir, reps);
    return 0;
}
