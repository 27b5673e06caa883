// Start-up of the program against a bare Qt Widgets program that shows one window, and
// against the same with a line of text in that window. Every
// run is a fresh process (this binary again, in a child mode), offscreen, timed from its
// start to its end, and from its start to the moment the window is painted and the event
// loop has turned once ("ready": what the user waits for); the program's child reports
// where its time went: the application object, the translator, the style sheet, the icon,
// creating each window made at start (the main window reads the settings file), showing
// and painting the main window, and the end (making the windows that were never needed,
// then destroying every window, which writes the settings file).
//
//   bench_startup_bench [--benchmark_enable_random_interleaving=true]
//
// runs each 15 times and prints the medians and their ratios. The child modes are internal:
// --child=bare, --child=text and --child=program.

#include "app/icon.h"
#include "app/startup.h"
#include "forms/main/mainunit.h"
#include "forms/registry.h"
#include "platform/desktop.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char **environ;

namespace {

// ---- child side -------------------------------------------------------------------------

QElapsedTimer g_clock;
qint64 g_last = 0;

// One line per phase: name and microseconds since the previous phase.
void Phase(const char *name) {
    const qint64 now = g_clock.nsecsElapsed();
    std::printf("%s %.1f\n", name, double(now - g_last) / 1000.0);
    g_last = now;
}

class PaintWatch : public QObject {
  public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// The moment the window is up, on the clock that the parent's spawn time is taken from.
void Ready() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("@ready %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
}

// What the event loop does first: the window is exposed and painted.
void ShowAndPaint(QWidget *w, const std::function<void()> &show) {
    PaintWatch watch;
    w->installEventFilter(&watch);
    show();
    while (!watch.painted || !w->windowHandle() || !w->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    w->removeEventFilter(&watch);
}

int BareChild(int argc, char **argv) {
    QApplication application(argc, argv);
    Phase("qapplication");
    QWidget window;
    window.resize(440, 262);
    ShowAndPaint(&window, [&] { window.show(); });
    QCoreApplication::processEvents();
    Phase("show");
    Ready();
    return 0;
}

// The bare program with a line of text in its window: what the font set-up (fontconfig
// reading its configuration, one font loaded and laid out) adds to any program that shows
// text.
int TextChild(int argc, char **argv) {
    QApplication application(argc, argv);
    Phase("qapplication");
    QWidget window;
    window.resize(440, 262);
    QLabel label(QStringLiteral("Darlehensbetrag (€)"), &window);
    ShowAndPaint(&window, [&] { window.show(); });
    QCoreApplication::processEvents();
    Phase("show");
    Ready();
    return 0;
}

int ProgramChild(int argc, char **argv) {
    // As app/main.cpp, step by step.
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    Phase("qapplication");
    app::LoadTranslation(application);
    Phase("translator");
    app::ApplyStyle(application);
    Phase("style");
    platform::SetApplicationTitle(QStringLiteral("Tilgora"));
    QApplication::setWindowIcon(app::ApplicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tilgora.Tilgora"));
    Phase("icon");
    CreateForms([](const char *name) { Phase(name); });
    TMainForm *main = Forms().MainForm;
    ShowAndPaint(main, [&] { main->Show(); });
    // Events the first loop runs once the window is up (posted polish requests of the
    // hidden windows among them).
    QCoreApplication::processEvents();
    Phase("show");
    Ready();
    DestroyForms();
    Phase("end");
    return 0;
}

// ---- parent side ------------------------------------------------------------------------

std::string g_self;

struct ChildRun {
    double wallMs = 0;
    double cpuMs = 0;   // user and system time of the child: less disturbed by a busy machine
    double readyMs = 0; // from the spawn to the painted window and the first loop turn
    std::map<std::string, double> phasesMs;
};

ChildRun RunChild(const char *mode) {
    int out[2];
    if (pipe(out) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string arg = std::string("--child=") + mode;
    char *args[] = {g_self.data(), const_cast<char *>(arg.c_str()), nullptr};
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, g_self.c_str(), &actions, nullptr, args, environ) != 0) std::abort();
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.cpuMs = (double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6 +
                 double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec)) /
                1000.0;
    close(out[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        const std::size_t space = line.find(' ');
        if (line.starts_with("@ready "))
            run.readyMs = double(std::stoll(line.substr(space + 1)) -
                                 std::chrono::nanoseconds(start.time_since_epoch()).count()) /
                          1e6;
        else if (space != std::string::npos)
            run.phasesMs[line.substr(0, space)] += std::stod(line.substr(space + 1)) / 1000.0;
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return run;
}

std::map<std::string, std::vector<double>> g_walls, g_cpus, g_readies;

void Start(benchmark::State &state, const char *mode) {
    ChildRun run;
    for (auto _ : state) {
        run = RunChild(mode);
        state.SetIterationTime(run.wallMs / 1000.0);
        g_walls[mode].push_back(run.wallMs);
        g_cpus[mode].push_back(run.cpuMs);
        g_readies[mode].push_back(run.readyMs);
    }
    state.counters["cpu"] = run.cpuMs;
    state.counters["ready"] = run.readyMs;
    double inside = 0;
    for (const auto &[phase, ms] : run.phasesMs) {
        state.counters[phase] = ms;
        inside += ms;
    }
    // Loading the program and Qt before main(), and leaving it after.
    state.counters["outside_main"] = run.wallMs - inside;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty()      ? 0
           : v.size() % 2 ? v[v.size() / 2]
                          : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--child=bare") == 0) {
            g_clock.start();
            return BareChild(1, argv);
        }
        if (std::strcmp(argv[i], "--child=text") == 0) {
            g_clock.start();
            return TextChild(1, argv);
        }
        if (std::strcmp(argv[i], "--child=program") == 0) {
            g_clock.start();
            return ProgramChild(1, argv);
        }
    }
    g_self = QDir(QString::fromLocal8Bit(argv[0])).absolutePath().toStdString();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir workDir;
    if (!workDir.isValid() || chdir(workDir.path().toLocal8Bit().constData()) != 0) return 1;

    for (const char *mode : {"bare", "text", "program"})
        benchmark::RegisterBenchmark(mode, [mode](benchmark::State &s) { Start(s, mode); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(15);
    benchmark::Initialize(&argc, argv);
    RunChild("program"); // a first run writes the settings file, as every later start finds it
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const std::pair<const char *, std::map<std::string, std::vector<double>> *> measures[] = {
        {"wall", &g_walls}, {"cpu", &g_cpus}, {"ready", &g_readies}};
    for (const auto &[name, times] : measures) {
        const double bare = Median((*times)["bare"]), text = Median((*times)["text"]),
                     program = Median((*times)["program"]);
        std::printf("median %s: bare %.1f ms, with text %.1f ms, program %.1f ms, ratio %.2f "
                    "(to the bare program with text %.2f)\n",
                    name, bare, text, program, bare > 0 ? program / bare : 0.0,
                    text > 0 ? program / text : 0.0);
    }
    return 0;
}
