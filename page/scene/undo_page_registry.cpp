#include "page/scene/undo_page_registry.h"

#include <mutex>
#include <unordered_map>

namespace tessarine::scene {
namespace {

// Pages are made on the user-interface thread, but generators may make scratch pages elsewhere.
struct Registry {
    std::mutex lock;
    std::unordered_map<const SceneGraph*, std::uint64_t> serials;
    std::uint64_t nextSerial = 1;
};

// Never destroyed: pages that are static objects themselves may leave after it would be gone.
Registry& Pages() {
    static Registry* const registry = new Registry;
    return *registry;
}

}  // namespace

void EnterPage(const SceneGraph* page) {
    Registry& pages = Pages();
    const std::lock_guard<std::mutex> guard(pages.lock);
    pages.serials[page] = pages.nextSerial++;
}

void LeavePage(const SceneGraph* page) {
    Registry& pages = Pages();
    const std::lock_guard<std::mutex> guard(pages.lock);
    pages.serials.erase(page);
}

std::uint64_t PageSerial(const SceneGraph* page) {
    Registry& pages = Pages();
    const std::lock_guard<std::mutex> guard(pages.lock);
    const auto found = pages.serials.find(page);
    return found == pages.serials.end() ? 0 : found->second;
}

}  // namespace tessarine::scene
