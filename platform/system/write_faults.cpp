#include "platform/system/write_faults.h"

#include "platform/system/file_io.h"

#include <atomic>
#include <cerrno>
#include <csignal>

namespace tessarine {

namespace {

std::atomic<int> g_steps{0};
std::atomic<int> g_armedStep{0};
std::atomic<WriteFault> g_fault{WriteFault::Fail};
std::atomic<bool> g_met{false};

}  // namespace

void ArmWriteFault(int step, WriteFault fault) {
    g_armedStep.store(0);
    g_steps.store(0);
    g_met.store(false);
    g_fault.store(fault);
    g_armedStep.store(step > 0 ? step : 0);
}

int WriteStepsTaken() {
    return g_steps.load();
}

bool WriteFaultMet() {
    return g_met.load();
}

std::optional<WriteFault> TakeWriteStep() {
    const int step = g_steps.fetch_add(1) + 1;
    if (step != g_armedStep.load()) {
        return std::nullopt;
    }
    g_met.store(true);
    return g_fault.load();
}

void MeetWriteFault(WriteFault fault) {
    if (fault == WriteFault::Kill) {
        std::raise(SIGKILL);
    }
    errno = ENOSPC;
}

bool WriteStepFails() {
    const std::optional<WriteFault> fault = TakeWriteStep();
    if (fault) {
        MeetWriteFault(*fault);
    }
    return fault.has_value();
}

}  // namespace tessarine
