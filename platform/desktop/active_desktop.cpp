/*
 * Changes the GNOME desktop background through GSettings. CreateActiveDesktop gives an object only
 * where the schema and its required keys are installed, and null otherwise. The setters merely
 * collect changes, and ApplyChanges sends them off together, so a caller that leaves it out
 * changes nothing.
 */
#include <tessarine/platform/desktop/wallpaper.h>
#include <tessarine/platform/system/native_path.h>

#include <array>
#include <memory>

#include <gio/gio.h>

IActiveDesktop::~IActiveDesktop() = default;

namespace tessarine {

namespace {

constexpr char kBackgroundSchema[] = "org.gnome.desktop.background";
constexpr char kPictureKey[] = "picture-uri";
constexpr char kDarkPictureKey[] = "picture-uri-dark";  // in newer schemas only
constexpr char kOptionsKey[] = "picture-options";

/// The nick of each style, by its value.
constexpr std::array<const char*, 3> kStyleNicks = {"centered", "wallpaper", "stretched"};

struct SchemaRelease {
    void operator()(GSettingsSchema* schema) const { g_settings_schema_unref(schema); }
};
struct ObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct TextRelease {
    void operator()(gchar* text) const { g_free(text); }
};

using Schema = std::unique_ptr<GSettingsSchema, SchemaRelease>;
using Settings = std::unique_ptr<GSettings, ObjectRelease>;
using Text = std::unique_ptr<gchar, TextRelease>;

class GnomeBackground final : public IActiveDesktop {
public:
    GnomeBackground(Schema schema, Settings settings)
        : m_schema(std::move(schema)), m_settings(std::move(settings)) {
        // From here on, written values wait in the object until g_settings_apply.
        g_settings_delay(m_settings.get());
    }

    bool SetWallpaper(const wchar_t* path) override {
        // The key holds a URI, not a path. The conversion gives null for a path that is not
        // absolute, and nothing is set then.
        const Text uri(g_filename_to_uri(ToNativePath(path).c_str(), nullptr, nullptr));
        if (!uri) {
            return false;
        }
        bool done = g_settings_set_string(m_settings.get(), kPictureKey, uri.get());
        // Otherwise a desktop in its dark style would go on showing the old picture.
        if (g_settings_schema_has_key(m_schema.get(), kDarkPictureKey)) {
            // The call stands before `&& done` so that the dark picture is set even if the first
            // key failed.
            done = g_settings_set_string(m_settings.get(), kDarkPictureKey, uri.get()) && done;
        }
        return done;
    }

    bool SetWallpaperOptions(DWORD style) override {
        // The style is used as an index: 2 gives "stretched", and 3 or more is refused.
        if (style >= kStyleNicks.size()) {
            return false;
        }
        return g_settings_set_string(m_settings.get(), kOptionsKey, kStyleNicks[style]);
    }

    bool ApplyChanges() override {
        g_settings_apply(m_settings.get());
        // Applying only queues the writes; this waits for them, so that a program that exits
        // straight afterwards does not lose them.
        g_settings_sync();
        return true;
    }

private:
    // Kept for SetWallpaper, which asks it whether the dark key exists.
    Schema m_schema;
    Settings m_settings;
};

}  // namespace

std::unique_ptr<IActiveDesktop> CreateActiveDesktop() {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source) {
        return nullptr;
    }
    Schema schema(g_settings_schema_source_lookup(source, kBackgroundSchema, TRUE));
    // Checked beforehand because GSettings ends the program when asked for a schema or key that is
    // not installed.
    if (!schema || !g_settings_schema_has_key(schema.get(), kPictureKey) ||
        !g_settings_schema_has_key(schema.get(), kOptionsKey)) {
        return nullptr;
    }
    Settings settings(g_settings_new_full(schema.get(), nullptr, nullptr));
    if (!settings) {
        return nullptr;
    }
    return std::make_unique<GnomeBackground>(std::move(schema), std::move(settings));
}

}  // namespace tessarine
