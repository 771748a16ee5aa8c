// Texture manager: every texture the game draws is named by its TEXTURES
// descriptor id, loaded on first demand or by group, and freed by id, by
// group or at shutdown. Two built-ins always exist: "null_texture" (handle 0,
// draws untextured) and "default_texture" (2x2, stands in for anything that
// cannot be found).
#pragma once

#include <cstdint>
#include <string>

#include "platform/graphics.h"

namespace p_engine {

using TextureHandle = platform::TextureHandle;

// Group of the two built-in entries; they are never freed.
constexpr int kBuiltinTextureGroup = -2;

struct TextureRecord {
    std::string id;
    TextureHandle handle = 0;
    int group = 0;
};

// Creates the built-ins (dropping any records of an earlier graphics layer).
// Called by engine start right after the graphics layer is up.
void InitTextures();

// Loads the descriptor's texture unless it is loaded; its handle, 0 on failure.
TextureHandle LoadTexture(const std::string& id);
// The handle of a loaded texture, loading it first when asked; a texture that
// cannot be had yields the default texture, "null_texture" yields 0.
TextureHandle GetTextureHandle(const std::string& id, bool loadIfMissing);
TextureHandle GetDefaultTexture();

// Loads every TEXTURES descriptor whose `id` is the group.
void LoadTextureGroup(int group);
void FreeTexture(const std::string& id);
void FreeTextureGroup(int group);
// Frees everything but the built-ins.
void FreeAllTextures();
// Writes the count, the video memory total and the names (level Debug).
void LogTextureStatistics();

// Texture memory (texels × 4 bytes) and count of each loaded group, the
// built-ins left out: "texture memory by group: 0 12.00 MB (40), 13 1.50 MB (3),
// total 13.50 MB".
std::string TextureGroupSummary();
// Logs the summary (level Notice) when a group was loaded or freed since the
// last time: the engine calls it after each frame, so each screen change
// leaves one line.
void LogTextureGroupsOnChange();
// The renderer's copies of the loaded textures not drawn since the last call
// are let go (Notice with the amount); the records and handles stay, and a
// texture drawn again comes back from its file's bytes. A screen change
// calls it as the old screen goes and once the new one is up, so a screen's
// pictures are held only while it shows them.
void ReleaseUndrawnTextures();
// Frame time between releases while no screen changes: the pictures of a
// dialog closed, or of a screen's stage passed, go within this long.
constexpr int kIdleTextureReleaseMs = 10000;
// Once a frame with its milliseconds: releases the textures not drawn in the
// last kIdleTextureReleaseMs of frame time (counted from the last release).
void ReleaseIdleTextures(int frameMs);

// The record of a loaded texture, or null. Valid until the table changes.
const TextureRecord* FindTexture(const std::string& id);
// Records in the table, the built-ins included.
int LoadedTextureCount();

}  // namespace p_engine
