// SPDX-License-Identifier: GPL-3.0-or-later
// Starts programs in turn, waits until each one's window is first exposed, and takes the time
// from the start to that moment and the program's peak resident memory. It prints the medians of
// every program and the ratios of the first program to each of the others; the second is the
// reference whose ratios have targets.
//
// usage: startup_launcher offscreen|xcb RUNS SHIM HOMES PROGRAM REFERENCE [OTHER...]
//   Each program is a command line, its words separated by spaces. Each runs with its own home
//   folder HOMES/NAME, kept from one start to the next as a user's would be.
//   offscreen: the preloaded SHIM reports the expose from inside the program (Qt 6 programs only);
//   xcb:       (SHIM unused) the X server's notice that the program's window is mapped and so exposed,
//              seen as a second X client of the display in DISPLAY (Xvfb, no window manager).

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <memory>
#include <optional>
#include <poll.h>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using Nanoseconds = long long;

constexpr std::chrono::milliseconds exposeTimeout{10'000};
// After the expose the program paints; its peak memory is read once that is surely done.
constexpr std::chrono::milliseconds settleAfterExpose{300};
// Against the reference, the window with one label: what the calculator may cost beyond it.
constexpr double startupTarget = 1.05;
constexpr double memoryTarget = 1.03;

Nanoseconds monotonicNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what);
}

// Waits for the program's first expose in one way or another.
class ExposeWatch {
public:
    virtual ~ExposeWatch() = default;
    // Adds what the program's environment needs for this watch; called before each start.
    virtual void prepare(std::vector<std::string>& environment) = 0;
    virtual void started() {}
    // The moment of the first expose, or nothing when none came before the deadline.
    virtual std::optional<Nanoseconds> waitForExpose(Nanoseconds deadline) = 0;
};

// Reads the moment that the preloaded shim writes into a pipe.
class ShimWatch : public ExposeWatch {
public:
    explicit ShimWatch(std::string shim) : shim_(std::move(shim)) {}

    void prepare(std::vector<std::string>& environment) override
    {
        int ends[2];
        if (pipe(ends) != 0)
            fail("pipe failed");
        readEnd_ = ends[0];
        writeEnd_ = ends[1];
        fcntl(readEnd_, F_SETFD, FD_CLOEXEC);
        environment.push_back("LD_PRELOAD=" + shim_);
        environment.push_back("EXPOSE_REPORT_FD=" + std::to_string(writeEnd_));
    }

    void started() override { close(writeEnd_); }

    std::optional<Nanoseconds> waitForExpose(Nanoseconds deadline) override
    {
        std::string line;
        char buffer[64];
        for (;;) {
            pollfd readable{readEnd_, POLLIN, 0};
            const int timeout =
                int(std::max<Nanoseconds>(0, deadline - monotonicNow()) / 1'000'000);
            if (poll(&readable, 1, timeout) <= 0)
                break;
            const ssize_t count = read(readEnd_, buffer, sizeof buffer);
            if (count <= 0)
                break;
            line.append(buffer, std::size_t(count));
            if (line.find('\n') != std::string::npos)
                break;
        }
        close(readEnd_);
        if (line.find('\n') == std::string::npos)
            return std::nullopt;
        return std::stoll(line);
    }

private:
    std::string shim_;
    int readEnd_ = -1;
    int writeEnd_ = -1;
};

// Watches the X server. Without a window manager, the server handles a program's request to map
// its window by sending MapNotify to those watching the root window and, in the same step, the
// window's first Expose; so the MapNotify marks the moment. The Expose itself is only seen by a
// client that asked for it after the window was created and before it was mapped, a race the
// launcher can lose on a busy machine; where it wins, it waits for the Expose too, as a check.
class X11Watch : public ExposeWatch {
public:
    X11Watch()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            fail("cannot connect to the X display in DISPLAY");
        fcntl(xcb_get_file_descriptor(connection_), F_SETFD, FD_CLOEXEC);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &events);
        xcb_flush(connection_);
    }

    ~X11Watch() override { xcb_disconnect(connection_); }

    void prepare(std::vector<std::string>&) override
    {
        watched_.clear();
        mapped_.reset();
        while (xcb_generic_event_t* stale = xcb_poll_for_event(connection_))
            std::free(stale);
    }

    std::optional<Nanoseconds> waitForExpose(Nanoseconds deadline) override
    {
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool done = handle(*event, monotonicNow());
                std::free(event);
                if (done)
                    return mapped_->at;
            }
            pollfd readable{xcb_get_file_descriptor(connection_), POLLIN, 0};
            const Nanoseconds left = deadline - monotonicNow();
            if (left <= 0 || poll(&readable, 1, int(left / 1'000'000) + 1) < 0)
                return std::nullopt;
        }
    }

private:
    struct Mapping {
        xcb_window_t window;
        Nanoseconds at;
    };

    // Whether the moment of the first expose is known with this event.
    bool handle(const xcb_generic_event_t& event, Nanoseconds now)
    {
        switch (event.response_type & 0x7f) {
        case XCB_CREATE_NOTIFY:
            watch(reinterpret_cast<const xcb_create_notify_event_t&>(event).window);
            return false;
        case XCB_MAP_NOTIFY: {
            const xcb_window_t window =
                reinterpret_cast<const xcb_map_notify_event_t&>(event).window;
            if (!mapped_)
                mapped_ = Mapping{window, now};
            return !watched_.contains(mapped_->window);
        }
        case XCB_EXPOSE:
            return mapped_
                && reinterpret_cast<const xcb_expose_event_t&>(event).window == mapped_->window;
        default:
            return false;
        }
    }

    void watch(xcb_window_t window)
    {
        const std::uint32_t events = XCB_EVENT_MASK_EXPOSURE;
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &events);
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(connection_,
                                            xcb_get_window_attributes(connection_, window),
                                            nullptr);
        if (attributes && attributes->map_state == XCB_MAP_STATE_UNMAPPED)
            watched_.insert(window);
        std::free(attributes);
    }

    xcb_connection_t* connection_ = nullptr;
    std::set<xcb_window_t> watched_;
    std::optional<Mapping> mapped_;
};

struct Sample {
    double milliseconds;
    double peakMebibytes;
};

// A program to time: its command line and the home folder it keeps.
struct Program {
    std::string name;
    std::vector<std::string> words;
    std::string home;
};

std::vector<std::string> splitWords(const std::string& commandLine)
{
    std::vector<std::string> words;
    std::size_t begin = 0;
    while ((begin = commandLine.find_first_not_of(' ', begin)) != std::string::npos) {
        const std::size_t end = std::min(commandLine.find(' ', begin), commandLine.size());
        words.push_back(commandLine.substr(begin, end - begin));
        begin = end;
    }
    return words;
}

Program programFor(const std::string& commandLine, const std::string& homes)
{
    std::vector<std::string> words = splitWords(commandLine);
    if (words.empty())
        fail("empty command line");
    const std::string name = words.front().substr(words.front().find_last_of('/') + 1);
    const std::string home = homes + "/" + name;
    if (mkdir(home.c_str(), 0700) != 0 && errno != EEXIST)
        fail("cannot make the home folder " + home + ": " + std::strerror(errno));
    return {name, std::move(words), home};
}

// The platform, the watch's additions and the program's own home; the XDG folders follow it.
std::vector<std::string> environmentFor(const Program& program, const std::string& platform,
                                        ExposeWatch& watch)
{
    constexpr std::string_view replaced[] =
        {"QT_QPA_PLATFORM=", "LD_PRELOAD=",     "HOME=",          "XDG_CONFIG_HOME=",
         "XDG_DATA_HOME=",   "XDG_CACHE_HOME=", "XDG_STATE_HOME="};
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable(*entry);
        if (std::none_of(std::begin(replaced), std::end(replaced),
                         [variable](std::string_view name) { return variable.starts_with(name); }))
            environment.emplace_back(variable);
    }
    environment.push_back("QT_QPA_PLATFORM=" + platform);
    environment.push_back("HOME=" + program.home);
    watch.prepare(environment);
    return environment;
}

// In a process group of its own, so that stopping it also stops what it started. The program's
// output would only repeat the platform's warnings on every run.
pid_t startQuietly(const Program& program, std::vector<std::string>& environment)
{
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<std::string> words = program.words;
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    const int error =
        posix_spawnp(&pid, argv.front(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        fail("cannot start " + program.name + ": " + std::strerror(error));
    return pid;
}

// Stopped by SIGTERM, a program either dies of it or ends cleanly by itself in answer.
bool endedByTheStop(int status)
{
    return (WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM)
        || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

Sample measure(const Program& program, const std::string& platform, ExposeWatch& watch)
{
    std::vector<std::string> environment = environmentFor(program, platform, watch);
    const Nanoseconds start = monotonicNow();
    const pid_t pid = startQuietly(program, environment);
    watch.started();
    const std::optional<Nanoseconds> exposed =
        watch.waitForExpose(start + std::chrono::nanoseconds(exposeTimeout).count());
    if (exposed)
        std::this_thread::sleep_for(settleAfterExpose);

    int status = 0;
    rusage usage{};
    const bool endedEarly = wait4(pid, &status, WNOHANG, &usage) == pid;
    if (!endedEarly) {
        // A program that made a process group of its own is stopped by itself.
        if (kill(-pid, SIGTERM) != 0)
            kill(pid, SIGTERM);
        wait4(pid, &status, 0, &usage);
    }
    if (!exposed)
        fail(program.name + " exposed no window within " + std::to_string(exposeTimeout.count())
             + " ms (start it by hand with QT_QPA_PLATFORM=" + platform + " to see why)");
    if (endedEarly || !endedByTheStop(status))
        fail(program.name + " ended by itself before it was stopped, or failed when stopped");
    return {double(*exposed - start) / 1e6, double(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Summary {
    std::string name;
    double startup, startupLowest, startupHighest, memory;
};

Summary summarise(const std::string& name, const std::vector<Sample>& samples)
{
    std::vector<double> startups, memories;
    for (const Sample& sample : samples) {
        startups.push_back(sample.milliseconds);
        memories.push_back(sample.peakMebibytes);
    }
    const auto [lowest, highest] = std::minmax_element(startups.begin(), startups.end());
    return {name, median(startups), *lowest, *highest, median(memories)};
}

const char* verdict(double ratio, double target)
{
    return ratio <= target ? "met" : "MISSED";
}

void printSummaries(const std::string& platform, int runs, const std::vector<Summary>& summaries)
{
    std::printf("Start-up on the %s platform, %d round-robin runs of each, medians:\n",
                platform.c_str(), runs);
    std::printf("  %-20s %28s %26s\n", "", "start-up to first expose", "peak resident memory");
    for (const Summary& each : summaries)
        std::printf("  %-20s %9.1f ms (%6.1f to %6.1f) %22.1f MiB\n", each.name.c_str(),
                    each.startup, each.startupLowest, each.startupHighest, each.memory);

    const Summary& program = summaries.front();
    for (std::size_t other = 1; other < summaries.size(); ++other) {
        const double startupRatio = program.startup / summaries[other].startup;
        const double memoryRatio = program.memory / summaries[other].memory;
        const std::string label = "ratio to " + summaries[other].name;
        if (other == 1)
            std::printf("  %-32s %6.3f (target %.2f: %s) %10.3f (target %.2f: %s)\n", label.c_str(),
                        startupRatio, startupTarget, verdict(startupRatio, startupTarget),
                        memoryRatio, memoryTarget, verdict(memoryRatio, memoryTarget));
        else
            std::printf("  %-32s %6.3f %37.3f\n", label.c_str(), startupRatio, memoryRatio);
    }
}

int run(int argc, char* argv[])
{
    if (argc < 7) {
        std::fprintf(stderr, "usage: startup_launcher offscreen|xcb RUNS SHIM HOMES PROGRAM "
                             "REFERENCE [OTHER...]\n");
        return 2;
    }
    const std::string platform = argv[1];
    const int runs = std::atoi(argv[2]);
    const std::string shim = argv[3];
    const std::string homes = argv[4];
    if (runs < 1 || (platform != "offscreen" && platform != "xcb")) {
        std::fprintf(stderr, "startup_launcher: need offscreen or xcb and at least one run\n");
        return 2;
    }
    if (mkdir(homes.c_str(), 0700) != 0 && errno != EEXIST)
        fail("cannot make " + homes + ": " + std::strerror(errno));
    std::vector<Program> programs;
    for (int argument = 5; argument < argc; ++argument)
        programs.push_back(programFor(argv[argument], homes));

    std::unique_ptr<ExposeWatch> watch;
    if (platform == "offscreen")
        watch = std::make_unique<ShimWatch>(shim);
    else
        watch = std::make_unique<X11Watch>();

    // One start of each, not counted, brings the files into the page cache and lets each program
    // make its settings at home, as on any start after a user's first.
    for (const Program& program : programs)
        measure(program, platform, *watch);
    // Round-robin, each round starting one program later, so that none profits from its place.
    const std::size_t count = programs.size();
    std::vector<std::vector<Sample>> samples(count);
    for (int round = 0; round < runs; ++round) {
        for (std::size_t turn = 0; turn < count; ++turn) {
            const std::size_t which = (std::size_t(round) + turn) % count;
            samples[which].push_back(measure(programs[which], platform, *watch));
        }
    }
    std::vector<Summary> summaries;
    for (std::size_t which = 0; which < count; ++which)
        summaries.push_back(summarise(programs[which].name, samples[which]));
    printSummaries(platform, runs, summaries);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_launcher: %s\n", error.what());
        return 1;
    }
}
