#include "platform/sdl/SdlMessageBox.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// In the browser the page shows the text in a line of its own and the game goes on;
// an alert would hold the page's only thread.
bool showSdlMessageBox(const std::string& text) {
    // clang-format off
    return EM_ASM_INT({
        if (!Module.quenmireNotice) return 0;
        Module.quenmireNotice(UTF8ToString($0));
        return 1;
    }, text.c_str()) != 0;
    // clang-format on
}

void setMessageBoxLayout(std::function<std::string(const std::string&)>) {}  // the page breaks its own lines
#else
#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/QuitSignals.h"

namespace {
enum BoxState { UP, CLOSED, NOT_SHOWN };

// Where a child the game forks writes its pid: the pipe of the box being shown, or -1.
std::atomic<int> pidReport{-1};
pid_t forkingProcess = 0;

void beforeFork() { forkingProcess = ::getpid(); }

std::function<std::string(const std::string&)>& boxLayout() {
    static std::function<std::string(const std::string&)> layout;
    return layout;
}

// In every child the game forks (SDL's box runs in one): it is killed when the
// thread that forked it ends, which the game's end (however it comes) ends too;
// quit signals end it as they end any program; and the box being waited for
// learns its pid. Only async-signal-safe calls here.
void inChild() {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != forkingProcess) ::_exit(1);  // the game ended before the line above
    restoreQuitSignals();
    const int fd = pidReport.load();
    if (fd >= 0) {
        const pid_t me = ::getpid();
        if (::write(fd, &me, sizeof me) != sizeof me) ::_exit(1);
    }
}

// The box's process, once it has said its pid.
pid_t reportedPid(int fd, pid_t known) {
    pid_t pid = 0;
    if (fd >= 0 && ::read(fd, &pid, sizeof pid) == sizeof pid) return pid;
    return known;
}
}  // namespace

void setMessageBoxLayout(std::function<std::string(const std::string&)> layout) { boxLayout() = std::move(layout); }

bool showSdlMessageBox(const std::string& given) {
    const std::string text = boxLayout() ? boxLayout()(given) : given;
    static std::once_flag guarded;
    std::call_once(guarded, [] { ::pthread_atfork(beforeFork, nullptr, inChild); });
    int report[2] = {-1, -1};
    if (::pipe2(report, O_CLOEXEC | O_NONBLOCK) != 0) report[0] = report[1] = -1;
    pidReport = report[1];

    auto state = std::make_shared<std::atomic<int>>(UP);
    std::thread box([state, text] {
        const bool shown = SDL_ShowSimpleMessageBox(0, "", text.c_str(), nullptr) == 0;
        state->store(shown ? CLOSED : NOT_SHOWN);
        SDL_TLSCleanup();  // SDL's error text, kept per thread
    });

    pid_t child = 0;
    bool ended = false;
    auto quitAt = std::chrono::steady_clock::time_point::max();
    while (state->load() == UP) {
        child = reportedPid(report[0], child);
        if (quitSignalled() && quitAt == std::chrono::steady_clock::time_point::max())
            quitAt = std::chrono::steady_clock::now();
        if (quitSignalled() && child > 0 && !ended) {
            ::kill(child, SIGKILL);
            ended = true;
        }
        // A box shown in the game's own process (SDL could not fork) cannot be
        // closed from here: it is left to end with the process.
        if (!ended && std::chrono::steady_clock::now() - quitAt > std::chrono::milliseconds(500)) break;
        ::poll(nullptr, 0, 20);
    }
    pidReport = -1;
    for (int fd : report)
        if (fd >= 0) ::close(fd);
    if (state->load() == UP)
        box.detach();
    else
        box.join();
    // A box closed by a quit signal was shown all the same.
    return ended || state->load() != NOT_SHOWN;
}
#endif
