#pragma once

#include <tessarine/platform/system/export.h>

namespace tessarine {

/// The host application's message loop, which the library runs while it waits on the
/// user-interface thread, so that the host stays responsive. The defaults have no messages.
class TESSARINE_API MessagePump {
public:
    virtual ~MessagePump();

    /// Whether a message waits in the user-interface thread's queue; it stays there.
    virtual bool PeekMessage();
    /// Handles the next message; false once the application is ending. The default handles
    /// nothing and gives true.
    virtual bool PumpMessage();
};

/// Installs the pump, which the caller keeps alive; null brings the default back.
TESSARINE_API void SetMessagePump(MessagePump* pump);

TESSARINE_API MessagePump& GetMessagePump();

}  // namespace tessarine
