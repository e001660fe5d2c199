/*
 * Keeps the undo history as a list of batches with m_iCurrent as its cursor: batches below it can
 * be undone, those from it upwards redone. Submitting drops the redoable tail, appends a batch and
 * moves the cursor past it. Undo and redo hand the records of one batch to ApplyRecord with
 * opposite sides. Records name their object by page, page serial and unique id and look it up when
 * needed.
 */
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/page/scene/undo.h>

#include "page/scene/undo_apply.h"
#include "page/scene/undo_page_registry.h"

#include <algorithm>

SUndoValues::SUndoValues() : textInfo{} {}

SUndoInfo::SUndoInfo() = default;

SUndoInfo::~SUndoInfo() = default;

SceneGraph* SUndoInfo::LivePage() const {
    // With serial 3 on record, a destroyed page now reads 0 and a new page at the same address
    // reads, say, 8; neither matches, so the stale pointer is not handed out.
    if (!m_pSceneGraph || tessarine::scene::PageSerial(m_pSceneGraph) != m_uPageSerial) {
        return nullptr;
    }
    return m_pSceneGraph;
}

SSceneObject* SUndoInfo::FindObject() const {
    const SceneGraph* page = LivePage();
    return page ? page->GetSceneObjectByID(m_dwUniqueId) : nullptr;
}

UndoRedoManager::UndoRedoManager() = default;

// Batches own their records and clones, so a copy starts a history of its own.
UndoRedoManager::UndoRedoManager(const UndoRedoManager& /*other*/) {}

UndoRedoManager& UndoRedoManager::operator=(const UndoRedoManager& other) {
    if (this != &other) {
        ClearAllUndoInst();
    }
    return *this;
}

UndoRedoManager::~UndoRedoManager() {
    ClearAllUndoInst();
}

void UndoRedoManager::ClearAllUndoInst() {
    m_BatchList.clear();
    m_iCurrent = 0;
    m_iTop = 0;
}

SBatchUndoInfo* UndoRedoManager::GetBatchUndoInfo(int index) {
    if (index < 0 || index >= static_cast<int>(m_BatchList.size())) {
        return nullptr;
    }
    return m_BatchList[static_cast<size_t>(index)].get();
}

void UndoRedoManager::PrepareSubmit() {
    // A full list gives up its oldest batch, which shifts the others down one index, so the cursor
    // moves down with them but not below 0.
    if (static_cast<int>(m_BatchList.size()) >= kMaxActions) {
        m_BatchList.erase(m_BatchList.begin());
        m_iCurrent = std::max(m_iCurrent - 1, 0);
        m_iTop = m_iCurrent;
    }
    // Batches from the cursor upwards were undone and cannot follow a new action: with five
    // batches and a cursor of 3, two are removed.
    while (static_cast<int>(m_BatchList.size()) > m_iCurrent) {
        m_BatchList.pop_back();
    }
    m_iTop = m_iCurrent;
}

void UndoRedoManager::EndSubmit() {
    m_iCurrent = std::min(m_iCurrent + 1, kMaxActions);
    m_iTop = m_iCurrent;
}

void UndoRedoManager::Submit(std::unique_ptr<SBatchUndoInfo> batch) {
    PrepareSubmit();
    m_BatchList.push_back(std::move(batch));
    EndSubmit();
}

bool UndoRedoManager::ApplyUndo(SceneGraph* /*page*/) {
    if (m_iCurrent < 1) {
        return false;
    }
    // The cursor moves first: from 3 it goes to 2, the index of the batch to undo. A redo then
    // reads index 2 before going back to 3.
    --m_iCurrent;
    const SBatchUndoInfo* batch = GetBatchUndoInfo(m_iCurrent);
    if (!batch) {
        return true;
    }
    for (const std::unique_ptr<SUndoInfo>& record : batch->m_UndoList) {
        tessarine::scene::ApplyRecord(*record, tessarine::scene::kUndoSide);
    }
    return true;
}

bool UndoRedoManager::ApplyRedo(SceneGraph* /*page*/) {
    const SBatchUndoInfo* batch = GetBatchUndoInfo(m_iCurrent);
    if (!batch) {
        return false;
    }
    for (const std::unique_ptr<SUndoInfo>& record : batch->m_UndoList) {
        tessarine::scene::ApplyRecord(*record, tessarine::scene::kRedoSide);
    }
    ++m_iCurrent;
    return true;
}

void UndoRedoManager::ResetUndoInst(int /*index*/) {}

void UndoRedoManager::ResetAllUndoInst() {
    for (int index = 0; index < kMaxActions; ++index) {
        ResetUndoInst(index);
    }
}

void UndoRedoManager::OnPhotoLoadResourceEnd(SSceneObject* /*object*/) {}

std::unique_ptr<SUndoInfo> UndoRedoManager::MakeRecord(int kind, SceneGraph* page,
                                                       const SSceneObject& object) {
    auto record = std::make_unique<SUndoInfo>();
    record->m_iKind = kind;
    record->m_pSceneGraph = page;
    record->m_uPageSerial = tessarine::scene::PageSerial(page);
    record->m_dwUniqueId = object.GetUniqueId();
    return record;
}

SUndoInfo* UndoRedoManager::LatestRecord(int kind) {
    // The batch just below the cursor is the last one in effect. Its first record alone is
    // compared, so a later action of another kind gives null.
    SBatchUndoInfo* batch = GetBatchUndoInfo(m_iCurrent - 1);
    if (m_iCurrent == 0 || !batch || batch->m_UndoList.empty()) {
        return nullptr;
    }
    SUndoInfo* first = batch->m_UndoList.front().get();
    return first->m_iKind == kind ? first : nullptr;
}
