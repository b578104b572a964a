// Start-up time and peak memory of window programs, measured from outside so
// that the programs themselves stay as they are.
//
// Usage: startzeit RUNS PROGRAM... (under an X server, e.g. xvfb-run)
//
// Each run starts the programs one after the other, in turn, so that a drift
// of the machine hits all of them alike. For each start: the clock is read
// right before the program is spawned; the X server tells us when a top-level
// window is created (we then ask for its Expose events too) and when it is
// mapped; the first Expose of a mapped window of the program is the moment it
// is shown, since that is when it paints its content. A quarter second later
// (the first paint done) the program's peak resident memory is read from
// /proc/PID/status (VmHWM), and the program is ended. Prints every run, then
// each program's median time and peak, and the ratios of the first program to
// each of the others.

#include <X11/Xlib.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

double jetzt_ms()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

long spitze_kib(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string zeile;
    while (std::getline(f, zeile))
        if (zeile.rfind("VmHWM:", 0) == 0)
            return std::strtol(zeile.c_str() + 6, nullptr, 10);
    return -1;
}

// Waits for the next X event for at most `ms`; false on timeout.
bool naechstes(Display* d, XEvent& e, double ms)
{
    const double ende = jetzt_ms() + ms;
    while (!XPending(d)) {
        const double rest = ende - jetzt_ms();
        if (rest <= 0)
            return false;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(d), &fds);
        timeval tv{static_cast<time_t>(rest / 1000), static_cast<suseconds_t>(std::fmod(rest, 1000.0) * 1000)};
        select(ConnectionNumber(d) + 1, &fds, nullptr, nullptr, &tv);
    }
    XNextEvent(d, &e);
    return true;
}

struct messung {
    double ms = 0;
    long kib = 0;
};

messung starten(Display* d, const char* programm)
{
    const Window wurzel = DefaultRootWindow(d);
    XSync(d, True);  // nothing left over from the run before

    char* argv[] = {const_cast<char*>(programm), nullptr};
    const double anfang = jetzt_ms();
    pid_t pid = 0;
    if (posix_spawn(&pid, programm, nullptr, nullptr, argv, environ) != 0) {
        std::perror(programm);
        std::exit(2);
    }

    std::set<Window> neu, sichtbar;
    double gezeigt = -1;
    XEvent e;
    while (gezeigt < 0) {
        if (!naechstes(d, e, 30000)) {
            std::fprintf(stderr, "%s: no window shown within 30 s\n", programm);
            kill(pid, SIGKILL);
            std::exit(2);
        }
        if (e.type == CreateNotify && e.xcreatewindow.parent == wurzel) {
            XSelectInput(d, e.xcreatewindow.window, ExposureMask | StructureNotifyMask);
            // Mapped before the server took our request, its first Expose
            // went to the program alone: this start cannot be timed.
            XWindowAttributes a{};
            if (XGetWindowAttributes(d, e.xcreatewindow.window, &a) && a.map_state != IsUnmapped) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                return {-1, -1};
            }
            neu.insert(e.xcreatewindow.window);
        } else if (e.type == MapNotify && neu.count(e.xmap.window)) {
            sichtbar.insert(e.xmap.window);
        } else if (e.type == Expose && sichtbar.count(e.xexpose.window)) {
            gezeigt = jetzt_ms();
        }
    }
    usleep(250000);
    const long kib = spitze_kib(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return {gezeigt - anfang, kib};
}

template <class T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startzeit RUNS PROGRAM...\n");
        return 2;
    }
    const int runden = std::atoi(argv[1]);
    const int n = argc - 2;
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "startzeit: no X display\n");
        return 2;
    }
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);

    // One start each first, not counted: it fills the page cache.
    for (int p = 0; p < n; ++p)
        starten(d, argv[2 + p]);

    std::vector<std::vector<double>> zeiten(n);
    std::vector<std::vector<long>> spitzen(n);
    for (int r = 0; r < runden; ++r) {
        for (int p = 0; p < n; ++p) {
            messung m = starten(d, argv[2 + p]);
            for (int versuch = 0; m.ms < 0 && versuch < 5; ++versuch)
                m = starten(d, argv[2 + p]);
            if (m.ms < 0) {
                std::fprintf(stderr, "%s: its window is always mapped before it can be watched\n", argv[2 + p]);
                return 2;
            }
            zeiten[p].push_back(m.ms);
            spitzen[p].push_back(m.kib);
            std::printf("run %2d  %-40s %8.1f ms %8ld KiB\n", r + 1, argv[2 + p], m.ms, m.kib);
        }
    }
    std::printf("\n");
    for (int p = 0; p < n; ++p)
        std::printf("median  %-40s %8.1f ms %8ld KiB\n", argv[2 + p], median(zeiten[p]),
                    median(spitzen[p]));
    const double t0 = median(zeiten[0]);
    const double k0 = static_cast<double>(median(spitzen[0]));
    for (int p = 1; p < n; ++p) {
        std::printf("ratio   %-40s start-up %.3f  peak memory %.3f\n", argv[2 + p], t0 / median(zeiten[p]),
                    k0 / static_cast<double>(median(spitzen[p])));
    }
    XCloseDisplay(d);
    return 0;
}
