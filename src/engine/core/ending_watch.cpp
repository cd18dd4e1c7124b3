#include "engine/core/ending_watch.h"

#include <semaphore.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace corallune {
namespace {

constexpr std::array ENDINGS{SIGTERM, SIGINT};

sem_t g_told;
std::atomic<bool> g_watching = false;
std::array<struct sigaction, ENDINGS.size()> g_before{};

void Told(int signal) {
    // Only what is safe in a signal handler: a semaphore's post, and the handler that was there before.
    sem_post(&g_told);
    for (std::size_t i = 0; i < ENDINGS.size(); ++i) {
        if (ENDINGS[i] != signal) continue;
        const struct sigaction& before = g_before[i];
        if (before.sa_flags & SA_SIGINFO || before.sa_handler == SIG_DFL || before.sa_handler == SIG_IGN) continue;
        before.sa_handler(signal);
    }
    // The handler before may have put itself back in place of this one.
    struct sigaction again {};
    again.sa_handler = Told;
    sigemptyset(&again.sa_mask);
    sigaction(signal, &again, nullptr);
}

}  // namespace

EndingWatch::EndingWatch(std::chrono::milliseconds grace) {
    if (g_watching.exchange(true)) throw std::logic_error("only one EndingWatch may exist");
    sem_init(&g_told, 0, 0);
    // Never joined: it ends with the process, or ends the process.
    std::thread([grace] {
        while (sem_wait(&g_told) != 0) continue;
        if (!g_watching) return;
        std::this_thread::sleep_for(grace);
        static constexpr char LINE[] = "corallune: a frame did not end in time after the signal to end; ending now\n";
        [[maybe_unused]] const auto written = write(STDERR_FILENO, LINE, sizeof LINE - 1);
        _exit(EXIT_SUCCESS);
    }).detach();
    for (std::size_t i = 0; i < ENDINGS.size(); ++i) {
        struct sigaction told {};
        told.sa_handler = Told;
        sigemptyset(&told.sa_mask);
        sigaction(ENDINGS[i], &told, &g_before[i]);
    }
}

EndingWatch::~EndingWatch() {
    for (std::size_t i = 0; i < ENDINGS.size(); ++i) sigaction(ENDINGS[i], &g_before[i], nullptr);
}

}  // namespace corallune
