/*
 * Loads the catalogued templates one after another into a single local page, skipping null
 * entries; a false result does not stop the loop.
 */
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/projectfile/template_manager.h>
#include <tessarine/projectfile/xml_loader.h>

void DumpTemplateResources() {
    TemplateManager* library = TemplateManager::GetInstance();
    SceneGraph page;
    for (int index = 0; index < library->GetTemplateCount(); ++index) {
        if (const STemplateResource* resource = library->GetTemplate(index)) {
            page.SerializeAsTemplate(false, resource->m_strPath);
        }
    }
}
