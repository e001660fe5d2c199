/*
 * Makes a missing template thumbnail by loading the template into a temporary page and rendering
 * that page to the thumbnail's path. A thumbnail that already exists is kept without comparing it
 * to the template.
 */
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/graphics/device_context.h>
#include <tessarine/platform/system/files.h>
#include <tessarine/projectfile/template_manager.h>

namespace {

bool HasThumbnail(const STemplateResource& resource) {
    return tessarine::KindOfEntry(resource.m_strThumbPath) == tessarine::EntryKind::File;
}

}  // namespace

bool TemplateManager::UpdateThumbImage(STemplateResource* resource) {
    if (!resource || resource->m_strPath.IsEmpty()) {
        return false;
    }
    if (HasThumbnail(*resource)) {
        return true;
    }
    SceneGraph page;
    // The photos load on this thread, so that none is missing from the render.
    page.SetLazyLoad(false);
    page.SerializeAsTemplate(false, resource->m_strPath);
    page.SetLazyLoad(true);
    CDC detached;
    // Success needs both a true result from the render and a file present afterwards.
    return page.GenerateTemplateThumbImage(&detached, resource->m_strThumbPath) &&
           HasThumbnail(*resource);
}
