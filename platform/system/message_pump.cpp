/*
 * Keeps the process-wide message pump and, while none is set, hands out a base pump whose
 * PeekMessage returns false and whose PumpMessage returns true.
 */
#include <tessarine/platform/system/message_pump.h>

#include <atomic>

namespace tessarine {

namespace {

std::atomic<MessagePump*> g_pump = nullptr;

}  // namespace

MessagePump::~MessagePump() = default;

bool MessagePump::PeekMessage() {
    return false;
}

bool MessagePump::PumpMessage() {
    return true;
}

void SetMessagePump(MessagePump* pump) {
    g_pump = pump;
}

MessagePump& GetMessagePump() {
    static MessagePump none;
    MessagePump* pump = g_pump;
    return pump ? *pump : none;
}

}  // namespace tessarine
