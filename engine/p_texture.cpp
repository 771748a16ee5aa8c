/*
 * Named textures are loaded from the Lua TEXTURES table on first use and kept in a map from id to
 * handle and group. Ids that failed are remembered, so each is tried only once. InitTextures must
 * run once graphics are up and before any lookup: it empties both sets and enters the built-in
 * null and default textures, which GetTextureHandle falls back to and FreeTexture never frees.
 * Groups are loaded and freed together, a flag triggers the next group summary log, and a
 * frame-time counter releases the renderer's copies of undrawn textures.
 */
#include "engine/p_texture.h"

#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"

namespace p_engine {

namespace {

const char* const kSource = "p_texture";
const char* const kNullTexture = "null_texture";
const char* const kDefaultTexture = "default_texture";

std::unordered_map<std::string, TextureRecord> g_textures;
// Textures that could not be loaded: told once, not tried again for every
// picture drawn from them (a broken atlas holds hundreds).
std::unordered_set<std::string> g_failed;
TextureHandle g_defaultTexture = 0;
// A group was loaded or freed since the memory by group was last logged.
bool g_groupsChanged = false;
// Frame time since the renderer's copies of undrawn textures were last released.
int g_idleReleaseMs = 0;

}  // namespace

void InitTextures() {
    // Handles of a graphics layer that was shut down mean nothing to the new one.
    g_textures.clear();
    g_failed.clear();
    // The null id resolves to handle 0 with no descriptor lookup and no error.
    g_textures[kNullTexture] = TextureRecord{kNullTexture, 0, kBuiltinTextureGroup};

    TextureHandle tex = 0;
    if (platform::Graphics* gfx = GetGraphics()) {
        gfx->States().textureFileLost = [](const std::string& file) {
            P_LOG(LOG_ERROR, kSource,
                  boost::format("texture [%1%] could not be read again; it draws transparent") % file);
        };
        // Without graphics the default handle stays 0, so fallbacks yield 0 as well.
        tex = gfx->TextureCreate(2, 2);
        if (uint32_t* px = gfx->TextureLock(tex, false)) {
            // Rows of a 2x2 texture are 2 texels apart: memory order is the
            // top row, then the bottom one.
            px[0] = 0xFFFF0000;
            px[1] = 0xFF00FF00;
            px[2] = 0xFF0000FF;
            px[3] = 0xFFFFFFFF;
            gfx->TextureUnlock(tex);
        }
    }
    g_textures[kDefaultTexture] = TextureRecord{kDefaultTexture, tex, kBuiltinTextureGroup};
    g_defaultTexture = tex;
}

TextureHandle LoadTexture(const std::string& id) {
    auto found = g_textures.find(id);
    if (found != g_textures.end()) return found->second.handle;
    // A failed id stays failed until InitTextures clears the set.
    if (g_failed.count(id)) return 0;

    Lua::StackValue textures = Lua::GetEngineLuaState()->GetGlobal("TEXTURES");
    if (!textures.IsTable() || !textures.GetField(id).IsTable()) {
        g_failed.insert(id);
        P_LOG(LOG_ERROR, kSource, boost::format("no such texture descriptor [%1%]") % id);
        return 0;
    }
    Lua::StackValue desc = textures.GetField(id);
    const std::string file = desc.GetField("file").ToString();
    // The descriptor's id field holds its group number.
    const int group = desc.GetField("id").ToInt();

    platform::Graphics* gfx = GetGraphics();
    TextureHandle tex = gfx ? gfx->TextureLoad(file) : 0;
    if (tex == 0) {
        g_failed.insert(id);
        P_LOG(LOG_ERROR, kSource, boost::format("can't load texture [%1%]") % file);
        return 0;
    }
    g_textures[id] = TextureRecord{id, tex, group};
    return tex;
}

TextureHandle GetTextureHandle(const std::string& id, bool loadIfMissing) {
    auto found = g_textures.find(id);
    // Registered ids, the built-in ones included, return without logging.
    if (found != g_textures.end()) return found->second.handle;

    TextureHandle tex = 0;
    // Without loadIfMissing an unknown id only gets a warning and the default texture.
    if (loadIfMissing) {
        tex = LoadTexture(id);
    } else {
        P_LOG(LOG_WARNING, kSource, boost::format("texture [%1%] not loaded. Can't return handle") % id);
    }
    if (tex != 0) return tex;
    // Looked up directly: before InitTextures there is no default to recurse to.
    auto fallback = g_textures.find(kDefaultTexture);
    return fallback == g_textures.end() ? 0 : fallback->second.handle;
}

TextureHandle GetDefaultTexture() { return g_defaultTexture; }

void LoadTextureGroup(int group) {
    Lua::StackValue textures = Lua::GetEngineLuaState()->GetGlobal("TEXTURES");
    if (!textures.IsTable()) return;
    for (const std::string& key : textures.GetKeys()) {
        Lua::StackValue desc = textures.GetField(key);
        if (!desc.IsTable()) continue;
        // Textures already loaded come back from the map, so loading a group twice creates no
        // second handle.
        if (desc.GetField("id").ToInt() == group) LoadTexture(key);
    }
    // The flag is set even when no texture of the group was new.
    g_groupsChanged = true;
}

void FreeTexture(const std::string& id) {
    auto found = g_textures.find(id);
    if (found == g_textures.end()) {
        P_LOG(LOG_WARNING, kSource, boost::format("can't free texture [%1%]. texture wasn't loaded.") % id);
        return;
    }
    // Built-in records are kept, so FreeAllTextures leaves the null and default textures in place.
    if (found->second.group == kBuiltinTextureGroup) return;
    if (platform::Graphics* gfx = GetGraphics()) gfx->TextureFree(found->second.handle);
    // A freed id is not marked failed, so the next lookup loads it again.
    g_textures.erase(found);
}

void FreeTextureGroup(int group) {
    // Ids are gathered first because FreeTexture erases entries from the map being walked.
    std::vector<std::string> ids;
    for (const auto& entry : g_textures)
        if (entry.second.group == group) ids.push_back(entry.first);
    for (const std::string& id : ids) FreeTexture(id);
    if (!ids.empty()) g_groupsChanged = true;
}

void FreeAllTextures() {
    std::vector<std::string> ids;
    ids.reserve(g_textures.size());
    for (const auto& entry : g_textures) ids.push_back(entry.first);
    for (const std::string& id : ids) FreeTexture(id);
}

void LogTextureStatistics() {
    platform::Graphics* gfx = GetGraphics();
    long long bytes = 0;
    std::string names;
    for (const auto& entry : g_textures) {
        if (entry.second.handle == 0) continue;
        if (gfx) {
            // The size is estimated at 4 bytes per texel of the reported width and height.
            bytes += static_cast<long long>(gfx->TextureWidth(entry.second.handle)) *
                     gfx->TextureHeight(entry.second.handle) * 4;
        }
        names += entry.first + ", ";
    }
    // The count includes records with handle 0, which the list of names leaves out.
    P_LOG(LOG_DEBUG, kSource, boost::format("Textures loaded: %1%. Total size: %2%") % g_textures.size() % bytes);
    P_LOG(LOG_DEBUG, kSource, boost::format("Texture names: %1%") % names);
}

std::string TextureGroupSummary() {
    platform::Graphics* gfx = GetGraphics();
    struct Tally {
        long long bytes = 0;
        int count = 0;
    };
    // The map is ordered, so groups print in ascending number: two 1024 by 1024 textures in group
    // 1 print " 1 8.00 MB (2)," and add 8 MB to the total.
    std::map<int, Tally> groups;
    long long total = 0;
    for (const auto& entry : g_textures) {
        if (entry.second.handle == 0 || entry.second.group == kBuiltinTextureGroup || !gfx) continue;
        const long long bytes = static_cast<long long>(gfx->TextureWidth(entry.second.handle)) *
                                gfx->TextureHeight(entry.second.handle) * 4;
        Tally& t = groups[entry.second.group];
        t.bytes += bytes;
        ++t.count;
        total += bytes;
    }
    auto mb = [](long long bytes) { return (boost::format("%.2f MB") % (bytes / (1024.0 * 1024.0))).str(); };
    std::string text = "texture memory by group:";
    for (const auto& g : groups) text += (boost::format(" %1% %2% (%3%),") % g.first % mb(g.second.bytes) % g.second.count).str();
    return text + " total " + mb(total);
}

void LogTextureGroupsOnChange() {
    if (!g_groupsChanged) return;
    // The flag is cleared before logging, so each batch of changes logs once.
    g_groupsChanged = false;
    P_LOG_TEXT(LOG_NOTICE, kSource, TextureGroupSummary());
}

void ReleaseUndrawnTextures() {
    // The counter restarts even when nothing is released.
    g_idleReleaseMs = 0;
    platform::Graphics* gfx = GetGraphics();
    const size_t bytes = gfx ? gfx->ReleaseUndrawnTextures() : 0;
    if (bytes == 0) return;
    P_LOG(LOG_NOTICE, kSource,
          boost::format("released %.2f MB of textures not drawn since the last release") %
              (bytes / (1024.0 * 1024.0)));
}

void ReleaseIdleTextures(int frameMs) {
    // Negative frame times add nothing; once the sum reaches the threshold, the release resets it.
    g_idleReleaseMs += frameMs > 0 ? frameMs : 0;
    if (g_idleReleaseMs >= kIdleTextureReleaseMs) ReleaseUndrawnTextures();
}

const TextureRecord* FindTexture(const std::string& id) {
    auto found = g_textures.find(id);
    // The pointer stays valid until that id is freed or InitTextures clears the map.
    return found == g_textures.end() ? nullptr : &found->second;
}

// The count includes the built-in records.
int LoadedTextureCount() { return static_cast<int>(g_textures.size()); }

}  // namespace p_engine
