#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace boots {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr auto kEntrance = 10s;  ///< the logo and the start page's entrance are over by then
constexpr auto kMeasured = 10s;  ///< of wall time
constexpr auto kLook = 100ms;    ///< between looks at the picture on the display

/// As exec wants them, ended by a null.
std::vector<char*> pointers(const std::vector<std::string>& words) {
    std::vector<char*> result;
    result.reserve(words.size() + 1);
    for (const std::string& word : words) result.push_back(const_cast<char*>(word.c_str()));
    result.push_back(nullptr);
    return result;
}

/// A program beside the bench, ended by SIGTERM when this goes. No pid when it could not start.
class Child {
public:
    /// `words` begin with the program, found on the PATH. A quiet one's errors go to /dev/null.
    Child(const std::vector<std::string>& words, const std::vector<std::string>& environment, bool quiet) {
        std::vector<char*> argv = pointers(words);
        std::vector<char*> envp = pointers(environment);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool running() {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) != 0) pid = -1;
        return pid > 0;
    }

    pid_t pid = -1;
};

/// The bench's environment, without any display or sound of its own, and with `extra`.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> environment = extra;
    for (char** setting = environ; *setting != nullptr; ++setting) {
        const std::string_view name =
            std::string_view(*setting).substr(0, std::string_view(*setting).find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && !name.starts_with("SDL_"))
            environment.emplace_back(*setting);
    }
    return environment;
}

/// Starts Xvfb on a free display with its picture in `folder`/Xvfb_screen0. The display, as ":1", once it
/// takes windows; empty when there is no Xvfb.
std::string startXvfb(std::optional<Child>& server, const fs::path& folder) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return "";
    fcntl(ends[1], F_SETFD, 0);  // for Xvfb to write the display's number to
    server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                            "1280x720x24", "-fbdir", folder.string()},
                   environmentWith({}), true);
    close(ends[1]);
    std::string number;
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) number += digit;
    close(ends[0]);
    return number.empty() ? "" : ":" + number;
}

/// Seconds of a core, user and system, from /proc/PID/stat, or /proc/PID/task/TID/stat for one thread.
double cpuSeconds(const fs::path& stat) {
    std::ifstream file(stat);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    std::istringstream fields(text.substr(text.rfind(')') + 1));  // the name before it may hold spaces
    std::string skipped;
    for (int field = 3; field < 14; ++field) fields >> skipped;
    double userTicks = 0;
    double systemTicks = 0;
    fields >> userTicks >> systemTicks;
    return (userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string picture(const fs::path& screen) {
    std::ifstream file(screen, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The desktop game standing on its start page, in a window on Xvfb, with SDL's dummy sound driver, which
/// keeps the mixer running as a sound card would. Xvfb has no GPU, so SDL draws with Mesa's llvmpipe, whose
/// threads count with the game's. The picture is looked at 10 times a second, to show whether it stood still.
void stillScreenCpu(benchmark::State& state) {
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "boots";
    if (!fs::exists(game)) return state.SkipWithError("no boots beside the bench: build the target boots");
    std::string folderName = (fs::temp_directory_path() / "boots-still-XXXXXX").string();
    if (mkdtemp(folderName.data()) == nullptr) return state.SkipWithError("no folder for the saves");
    const fs::path folder = folderName;

    for ([[maybe_unused]] auto _ : state) {
        std::optional<Child> server;
        const std::string display = startXvfb(server, folder);
        if (display.empty()) {
            state.SkipWithError("no Xvfb to give boots a window: install the package xvfb");
            break;
        }
        Child boots({game.string(), "--save-dir", (folder / "saves").string()},
                    environmentWith({"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy"}), false);
        std::this_thread::sleep_for(kEntrance);
        if (!boots.running()) {
            state.SkipWithError("boots quit before its start page stood still");
            break;
        }

        const fs::path process = fs::path("/proc") / std::to_string(boots.pid);
        const fs::path mainThread = process / "task" / std::to_string(boots.pid) / "stat";
        const fs::path xvfb = fs::path("/proc") / std::to_string(server->pid) / "stat";
        const double before[] = {cpuSeconds(process / "stat"), cpuSeconds(mainThread), cpuSeconds(xvfb)};
        const Steady::time_point start = Steady::now();
        int changes = 0;
        for (std::string shown = picture(folder / "Xvfb_screen0"); Steady::now() - start < kMeasured;) {
            std::this_thread::sleep_for(kLook);
            std::string now = picture(folder / "Xvfb_screen0");
            changes += now != shown ? 1 : 0;
            shown = std::move(now);
        }
        const double wall = std::chrono::duration<double>(Steady::now() - start).count();
        const auto percent = [wall](double from, double to) { return 100 * (to - from) / wall; };

        state.counters["core_percent"] = percent(before[0], cpuSeconds(process / "stat"));
        state.counters["main_thread_percent"] = percent(before[1], cpuSeconds(mainThread));
        state.counters["xvfb_percent"] = percent(before[2], cpuSeconds(xvfb));
        state.counters["screen_changes"] = changes;  // pictures unlike the one looked at before
    }
    fs::remove_all(folder);
}
BENCHMARK(stillScreenCpu)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace boots
