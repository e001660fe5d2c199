#pragma once

namespace tessarine::test {

/// A copy of the desktop's background settings schema, for machines that lack it: the two keys
/// that the wallpaper code writes, with the desktop's own names and defaults.
inline constexpr char kBackgroundSchema[] = R"(<schemalist>
  <enum id="test.background.options">
    <value nick="none" value="0"/><value nick="wallpaper" value="1"/>
    <value nick="centered" value="2"/><value nick="scaled" value="3"/>
    <value nick="stretched" value="4"/><value nick="zoom" value="5"/>
  </enum>
  <schema id="org.gnome.desktop.background" path="/org/gnome/desktop/background/">
    <key name="picture-uri" type="s"><default>''</default></key>
    <key name="picture-options" enum="test.background.options"><default>'zoom'</default></key>
  </schema>
</schemalist>
)";

}  // namespace tessarine::test
