#pragma once

#include <cstdint>

class SceneGraph;

namespace tessarine::scene {

// The pages alive now. Each life of a page gets a serial of its own, so that a record made for a
// destroyed page never takes a later page at the same address for it.

void EnterPage(const SceneGraph* page);
void LeavePage(const SceneGraph* page);
/// The serial of the page's present life; 0 for a page that is not alive.
std::uint64_t PageSerial(const SceneGraph* page);

}  // namespace tessarine::scene
