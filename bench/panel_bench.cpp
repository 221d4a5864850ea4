// Measures the real program on an X display against its floors, side by side and alternating
// (one floor run, one program run, and again):
//   start-up to a mapped window against a bare Qt window, and the peak memory of both;
//   the same start-up with 40 captions of 1,000 characters, and with a 100 MB settings file,
//   against the 4 KB one;
//   mouse-up on a slot to the opener's start against a bare posix_spawn to the opener's start;
//   mouse-up to the window gone, with an opener that ends at once, against the bare spawn to
//   the opener's end;
//   both of these also against a click on a bare Qt window that starts the opener, waits for
//   its end and quits (what a Qt program cannot do faster: the click's way through the X
//   server and Qt is in it);
//   window gone to the process ended (after a click, and after closing from the frame).
// Usage: brennik_panel_bench PANEL BARE-WINDOW OPENER [ROUNDS [SCENARIOS]]
//   SCENARIOS: a comma-separated choice of startup, captions, big, click (all by default).
//   DISPLAY must be set.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench_process.h"
#include "platform/codepage.h"
#include "x_session.h"

namespace brennik::bench {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kMs = 1000000;
constexpr std::int64_t kPatience = 20000 * kMs;  // the longest any single step may take
// Slot button 0, in window coordinates: its centre.
constexpr int kSlot0X = 16 + 44;
constexpr int kSlot0Y = 8 + 12;

std::string Cp932(const std::u16string& text) {
    return platform::ToCp932(text).value_or("?");
}

// 40 records as the panel writes them, about 4 KB; slot 0 opens path0.
std::string PanelFile(const std::u16string& path0) {
    std::string bytes;
    for (int i = 0; i < 40; ++i) {
        const std::string n = std::to_string(i);
        const std::u16string number(n.begin(), n.end());
        const std::u16string caption = u"月次報告書①～第" + number + u"版";
        const std::u16string path = i == 0 ? path0 : u"/home/髙橋/業務資料/" + caption + u".xls";
        bytes += "\"" + n + "\",\"" + Cp932(caption) + "\",\"" + Cp932(path) + "\"\r\n";
    }
    return bytes;
}

// 40 records whose captions are 1,000 characters each. Sentences: a Japanese title of some
// fifty characters over and over, as long names are. Distinct: the kanji of code page 932
// in their order, each caption going on where the one before it stopped, so that hardly a
// glyph repeats (every glyph's metrics must be loaded once).
std::string LongCaptionFile(bool distinct) {
    std::u16string text;
    if (distinct) {
        for (unsigned lead = 0x88; lead <= 0x9F; ++lead) {
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
                const std::u16string c = platform::FromCp932(
                    std::string{static_cast<char>(lead), static_cast<char>(trail)});
                if (c.size() == 1 && c[0] >= 0x4E00 && c[0] <= 0x9FFF) {
                    text += c;
                }
            }
        }
    } else {
        text =
            u"業務報告書の作成手順と確認事項について第二版改訂案（営業部・経理部合同会議資料）"
            u"2024年度上半期の実績と下半期の見通し、";
    }
    std::string bytes;
    std::size_t next = 0;
    for (int i = 0; i < 40; ++i) {
        std::u16string caption;
        while (caption.size() < 1000) {
            caption += text[next++ % text.size()];
        }
        const std::string n = std::to_string(i);
        bytes += "\"" + n + "\",\"" + Cp932(caption) + "\",\"" + "/tmp/x" + n + ".xls\"\r\n";
    }
    return bytes;
}

// A folder with a copy of a program and, beside it, a settings file of the bytes given
// followed by junk bytes of random values (written in blocks: the benchmark stays small, as
// its peak memory would pass to the programs it starts).
fs::path Stage(const fs::path& root, const std::string& name, const fs::path& program,
               const std::string& settings, std::size_t junk = 0) {
    const fs::path folder = root / name;
    fs::create_directories(folder);
    fs::copy_file(program, folder / program.filename(), fs::copy_options::overwrite_existing);
    if (!settings.empty()) {
        std::ofstream file(folder / fs::path(u8"設定.txt"), std::ios::binary | std::ios::trunc);
        file << settings;
        std::mt19937 random(1);
        std::string block(1 << 20, '\0');
        for (std::size_t written = 0; written < junk; written += block.size()) {
            for (char& c : block) {
                c = static_cast<char>(random());
            }
            file.write(block.data(), static_cast<std::streamsize>(block.size()));
        }
    }
    return folder / program.filename();
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double Ms(std::int64_t ns) {
    return static_cast<double>(ns) / static_cast<double>(kMs);
}

// The samples of one run of the program or of its floor.
using Samples = std::map<std::string, double>;

class Bench {
public:
    // The opener is a shell script, as xdg-open is: its first command notes the time.
    Bench(fs::path root, const fs::path& stamp) : root_(std::move(root)) {
        fs::create_directories(root_ / "bin");
        const fs::path stampCopy = root_ / "stamp";
        fs::copy_file(stamp, stampCopy, fs::copy_options::overwrite_existing);
        std::ofstream(root_ / "bin" / "xdg-open")
            << "#!/bin/sh\nexec '" << stampCopy.string() << "'\n";
        fs::permissions(root_ / "bin" / "xdg-open", fs::perms::owner_all);
        stamps_ = root_ / "opener.stamps";
        environment_ = EnvironmentWith(root_ / "bin", {"BRENNIK_BENCH_STAMP=" + stamps_.string(),
                                                       "BRENNIK_BENCH_CLICK=" + Opener().string()});
    }

    XSession& x() { return x_; }

    // Starts program, waits for its window, lets it settle, closes it from the frame.
    std::optional<Samples> StartAndClose(const fs::path& program) {
        x_.Drain();
        Child child(program, environment_);
        const auto mapped = x_.WaitMapped(NowNs() + kPatience);
        const auto frame =
            mapped ? x_.WaitDrawn(mapped->window, NowNs() + kPatience) : std::nullopt;
        if (!child.started() || !frame) {
            return std::nullopt;
        }
        Settle();
        const double peakMb = static_cast<double>(child.PeakRssKb()) / 1024.0;
        const double residentMb = static_cast<double>(child.ResidentKb()) / 1024.0;
        x_.Close(mapped->window);
        const auto gone = x_.WaitGone(mapped->window, NowNs() + kPatience);
        const auto end = child.Wait(NowNs() + kPatience);
        if (!gone || !end) {
            return std::nullopt;
        }
        return Samples{{"map", Ms(mapped->at - child.startedAt())},
                       {"frame", Ms(*frame - child.startedAt())},
                       {"rss", peakMb},
                       {"resident", residentMb},
                       {"exit", Ms(end->at - *gone)}};
    }

    // Starts the panel, clicks slot 0 and follows the opener and the window's end.
    std::optional<Samples> StartAndClick(const fs::path& program) {
        x_.Drain();
        fs::remove(stamps_);
        Child child(program, environment_);
        const auto mapped = x_.WaitMapped(NowNs() + kPatience);
        if (!child.started() || !mapped) {
            return std::nullopt;
        }
        Settle();
        const std::int64_t released = x_.Click(mapped->window, kSlot0X, kSlot0Y);
        const auto gone = x_.WaitGone(mapped->window, NowNs() + kPatience);
        const auto end = child.Wait(NowNs() + kPatience);
        const auto stamps = ReadStamps(stamps_);
        if (!gone || !end || stamps.size() != 1) {
            return std::nullopt;
        }
        return Samples{{"start", Ms(stamps[0] - released)},
                       {"gone", Ms(*gone - released)},
                       {"exit", Ms(end->at - *gone)}};
    }

    // The floor of a click: the opener through a bare posix_spawn.
    std::optional<Samples> SpawnOpener() {
        fs::remove(stamps_);
        Child child(Opener(), environment_);
        const auto end = child.Wait(NowNs() + kPatience);
        const auto stamps = ReadStamps(stamps_);
        if (!end || stamps.size() != 1) {
            return std::nullopt;
        }
        return Samples{{"start", Ms(stamps[0] - child.startedAt())},
                       {"gone", Ms(end->at - child.startedAt())}};
    }

private:
    fs::path Opener() const { return root_ / "bin" / "xdg-open"; }
    static void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }

    fs::path root_;
    fs::path stamps_;
    std::vector<std::string> environment_;
    XSession x_;
};

// Runs floor and subject alternately and keeps every sample by name.
struct Pairing {
    std::vector<Samples> floor;
    std::vector<Samples> subject;
};

bool Alternate(int rounds, const std::function<std::optional<Samples>()>& floor,
               const std::function<std::optional<Samples>()>& subject, Pairing& out) {
    for (int i = 0; i < rounds; ++i) {
        auto a = floor();
        auto b = subject();
        if (!a || !b) {
            return false;
        }
        out.floor.push_back(*a);
        out.subject.push_back(*b);
    }
    return true;
}

double MedianOf(const std::vector<Samples>& runs, const std::string& name) {
    std::vector<double> values;
    for (const Samples& run : runs) {
        values.push_back(run.at(name));
    }
    return Median(values);
}

double MinimumOf(const std::vector<Samples>& runs, const std::string& name) {
    double least = 0;
    for (const Samples& run : runs) {
        least = least == 0 ? run.at(name) : std::min(least, run.at(name));
    }
    return least;
}

// One line: the floor's and the program's medians, their ratio against the budget, and the
// ratio of the fastest runs (less troubled by other work on the machine).
void Ratio(const char* what, const Pairing& pairing, const std::string& name, double budget) {
    const double floor = MedianOf(pairing.floor, name);
    const double subject = MedianOf(pairing.subject, name);
    const double ratio = floor > 0 ? subject / floor : 0;
    const double fastest = MinimumOf(pairing.subject, name) / MinimumOf(pairing.floor, name);
    std::printf("%-52s %8.2f ms %8.2f ms  %5.2fx  (at most %.2fx)  %-4s  fastest %5.2fx\n", what,
                floor, subject, ratio, budget, ratio <= budget ? "ok" : "OVER", fastest);
}
void Difference(const char* what, double floor, double subject, double budget, const char* unit) {
    std::printf("%-52s %9.2f %s %9.2f %s  %+5.2f %s (at most +%.2f)  %s\n", what, floor, unit,
                subject, unit, subject - floor, unit, budget,
                subject - floor <= budget ? "ok" : "OVER");
}
// The median and the worst run, against a limit for the worst.
void Limit(const char* what, const std::vector<Samples>& runs, const std::string& name,
           double budget, const char* unit) {
    double worst = 0;
    for (const Samples& run : runs) {
        worst = std::max(worst, run.at(name));
    }
    std::printf("%-52s %9.2f %s %9.2f %s  worst (at most %.0f %s)  %s\n", what,
                MedianOf(runs, name), unit, worst, unit, budget, unit,
                worst <= budget ? "ok" : "OVER");
}

void ReportStartup(const Pairing& startup) {
    Ratio("start-up to a mapped window: bare Qt / panel", startup, "map", 1.05);
    Ratio("start-up to the first frame: bare Qt / panel", startup, "frame", 1.05);
    Difference("peak memory (VmHWM): bare Qt / panel", MedianOf(startup.floor, "rss"),
               MedianOf(startup.subject, "rss"), 2.0, "MB");
    Difference("resident memory once settled (smaps)", MedianOf(startup.floor, "resident"),
               MedianOf(startup.subject, "resident"), 2.0, "MB");
    std::printf("window gone to process ended, closed from the frame (median, worst):\n");
    Limit("  panel", startup.subject, "exit", 50, "ms");
    Limit("  bare Qt window", startup.floor, "exit", 50, "ms");
}

// A settings file against the 4 KB one.
void ReportFile(const Pairing& pairing, const char* name) {
    const std::string prefix = std::string("4 KB file / ") + name + ": ";
    Ratio((prefix + "mapped").c_str(), pairing, "map", 1.05);
    Ratio((prefix + "first frame").c_str(), pairing, "frame", 1.05);
    Difference((prefix + "peak memory").c_str(), MedianOf(pairing.floor, "rss"),
               MedianOf(pairing.subject, "rss"), 2.0, "MB");
    Difference((prefix + "resident memory").c_str(), MedianOf(pairing.floor, "resident"),
               MedianOf(pairing.subject, "resident"), 2.0, "MB");
}

void ReportClick(const Pairing& click, const char* route) {
    const std::string suffix = std::string(" (") + route + ")";
    Ratio(("bare spawn / mouse-up, to the opener's start" + suffix).c_str(), click, "start", 1.5);
    Ratio(("opener's end / mouse-up to the window gone" + suffix).c_str(), click, "gone", 2.0);
    Limit(("  window gone to process ended (median, worst)" + suffix).c_str(), click.subject,
          "exit", 50, "ms");
}

// Runs the scenarios named in only (all when empty): startup, captions, big, click.
int Run(const fs::path& panel, const fs::path& bare, const fs::path& opener, int rounds,
        const std::string& only) {
    const fs::path root = fs::temp_directory_path() /
                          ("brennik-panel-bench-" + std::to_string(std::random_device()()));
    Bench bench(root, opener);
    if (!bench.x().ok()) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    auto wanted = [&](const char* name) {
        return only.empty() ||
               ("," + only + ",").find(std::string(",") + name + ",") != std::string::npos;
    };
    const fs::path small = Stage(root, "small", panel, PanelFile(u"/tmp/book.xls"));
    std::printf("%d rounds each, medians; floor first, then the program\n", rounds);
    bool ok = true;
    if (wanted("startup")) {
        const fs::path bareCopy = Stage(root, "bare", bare, "");
        Pairing startup;
        ok = ok && Alternate(
                       rounds, [&] { return bench.StartAndClose(bareCopy); },
                       [&] { return bench.StartAndClose(small); }, startup);
        if (ok) {
            ReportStartup(startup);
        }
    }
    if (wanted("captions")) {
        for (const bool distinct : {false, true}) {
            const fs::path longCaptions =
                Stage(root, distinct ? "distinct" : "long", panel, LongCaptionFile(distinct));
            Pairing captions;
            ok = ok && Alternate(
                           rounds, [&] { return bench.StartAndClose(small); },
                           [&] { return bench.StartAndClose(longCaptions); }, captions);
            if (ok) {
                ReportFile(captions, distinct ? "40 x 1,000 distinct kanji" : "40 x 1,000 chars");
            }
        }
    }
    if (wanted("big")) {
        const fs::path big =
            Stage(root, "big", panel, PanelFile(u"/tmp/book.xls"), std::size_t{100} << 20);
        Pairing bigFile;
        ok = ok && Alternate(
                       rounds, [&] { return bench.StartAndClose(small); },
                       [&] { return bench.StartAndClose(big); }, bigFile);
        if (ok) {
            ReportFile(bigFile, "100 MB file");
        }
    }
    if (wanted("click")) {
        const fs::path fallback = Stage(root, "fallback", panel, PanelFile(u"/tmp/report.pdf"));
        Pairing click;
        ok = ok && Alternate(
                       rounds, [&] { return bench.SpawnOpener(); },
                       [&] { return bench.StartAndClick(small); }, click);
        if (ok) {
            ReportClick(click, "xls, the verdict");
        }
        const fs::path bareClick = Stage(root, "bare-click", bare, "");
        Pairing qtFloor;
        ok = ok && Alternate(
                       rounds, [&] { return bench.StartAndClick(bareClick); },
                       [&] { return bench.StartAndClick(small); }, qtFloor);
        if (ok) {
            Ratio("bare Qt click / panel, to the opener's start (xls)", qtFloor, "start", 1.5);
            Ratio("bare Qt click / panel, to the window gone (xls)", qtFloor, "gone", 2.0);
        }
        Pairing clickFallback;
        ok = ok && Alternate(
                       rounds, [&] { return bench.SpawnOpener(); },
                       [&] { return bench.StartAndClick(fallback); }, clickFallback);
        if (ok) {
            ReportClick(clickFallback, "pdf, until the end");
        }
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);
    if (!ok) {
        std::fprintf(stderr, "a run failed (no window, no opener, or no end in time)\n");
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace brennik::bench

int main(int argc, char* argv[]) {
    if (argc < 4 || argc > 6) {
        std::fprintf(stderr, "usage: %s PANEL BARE-WINDOW OPENER [ROUNDS [SCENARIOS]]\n", argv[0]);
        return 2;
    }
    const int rounds = argc >= 5 ? std::atoi(argv[4]) : 15;
    return brennik::bench::Run(argv[1], argv[2], argv[3], rounds > 0 ? rounds : 15,
                               argc == 6 ? argv[5] : "");
}
