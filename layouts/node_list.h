#pragma once

#include <tessarine/layouts/auto_collage.h>

#include <vector>

namespace tessarine::layouts {

/// The cells of one layout, owned for the time it lives: a node removed from the list is freed
/// at once, the others when the list goes.
class NodeList {
public:
    NodeList() = default;
    NodeList(const NodeList&) = delete;
    NodeList& operator=(const NodeList&) = delete;
    ~NodeList() {
        for (ObjectNode* node : m_Nodes) {
            delete node;
        }
    }

    std::vector<ObjectNode*>& Nodes() { return m_Nodes; }
    void Append(ObjectNode* node) { m_Nodes.push_back(node); }
    void Remove(int index) {
        delete m_Nodes[static_cast<size_t>(index)];
        m_Nodes.erase(m_Nodes.begin() + index);
    }

private:
    std::vector<ObjectNode*> m_Nodes;
};

}  // namespace tessarine::layouts
