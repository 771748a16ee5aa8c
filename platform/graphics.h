// The graphics, input and timing layer the engine runs on. One object per
// program; the engine reaches it only through this interface, so the real
// window and the headless test backend are interchangeable.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// 32-bit texture handle: low 16 bits slot index, high 16 bits a generation
// count, so a handle kept after its texture was freed never reaches another
// texture's pixels. 0 means no texture.
using TextureHandle = uint32_t;

// Blend bits passed with each quad.
enum BlendBits : int {
    kBlendColorAdd = 1,    // vertex colour added to the texel (clear: multiplied)
    kBlendAlphaBlend = 2,  // alpha blending (clear: additive)
    kBlendZWrite = 4,      // writes the depth buffer (no depth buffer here: ignored)
    kBlendDefault = kBlendAlphaBlend,
};

struct Vertex {
    float x = 0, y = 0;  // screen position
    float z = 0.5f;      // depth 0..1 (unused without a depth buffer)
    uint32_t col = 0xFFFFFFFF;  // ARGB
    float tx = 0, ty = 0;       // texture coordinates 0..1
};

// Corners in the order top-left, top-right, bottom-right, bottom-left.
struct Quad {
    Vertex v[4];
    TextureHandle tex = 0;
    int blend = kBlendDefault;
};

// Input event kinds; the numbers are the ones the engine tests for.
enum InputEventType : int {
    kEventKeyDown = 1,
    kEventKeyUp = 2,
    kEventMouseDown = 3,
    kEventMouseUp = 4,
    kEventMouseMove = 5,
    kEventMouseWheel = 6,
};

struct InputEvent {
    int type = 0;
    int key = 0;        // virtual-key code
    char16_t chr = 0;   // character typed with a key-down, 0 when none
    float x = 0, y = 0; // mouse position
    int wheel = 0;
};

// Virtual-key codes the layer reports (Windows values).
enum KeyCode : int {
    kKeyLButton = 1, kKeyRButton = 2, kKeyMButton = 4,
    kKeyBackspace = 8, kKeyTab = 9, kKeyEnter = 13,
    kKeyShift = 16, kKeyCtrl = 17, kKeyAlt = 18, kKeyPause = 19, kKeyCapsLock = 20,
    kKeyEscape = 27, kKeySpace = 32,
    kKeyPageUp = 33, kKeyPageDown = 34, kKeyEnd = 35, kKeyHome = 36,
    kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40,
    kKeyInsert = 45, kKeyDelete = 46,
    kKey0 = 48, kKeyA = 65,
    kKeyLWin = 91, kKeyRWin = 92, kKeyApps = 93,
    kKeyNumpad0 = 96, kKeyMultiply = 106, kKeyAdd = 107, kKeySubtract = 109,
    kKeyDecimal = 110, kKeyDivide = 111,
    kKeyF1 = 112, kKeyF2 = 113, kKeyF9 = 120, kKeyF12 = 123,
    kKeyNumLock = 144, kKeyScrollLock = 145,
    kKeySemicolon = 186, kKeyEquals = 187, kKeyComma = 188, kKeyMinus = 189,
    kKeyPeriod = 190, kKeySlash = 191, kKeyGrave = 192,
    kKeyLBracket = 219, kKeyBackslash = 220, kKeyRBracket = 221, kKeyApostrophe = 222,
};

using Callback = std::function<bool()>;

// States set before Initiate; the window mode and the cursor may also
// change while running.
struct SystemStates {
    std::string title = "p_engine";
    int icon = 0;
    int screenWidth = 800;
    int screenHeight = 600;
    int screenBpp = 32;
    bool windowed = true;
    bool hideMouse = false;
    Callback frameFunc, renderFunc, focusLostFunc, focusGainFunc, gfxRestoreFunc, exitFunc;
    // A picture let go to save memory whose file no longer reads as it did
    // at its load: it draws transparent from then on.
    std::function<void(const std::string& file)> textureFileLost;
};

class Graphics {
public:
    Graphics() = default;
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    virtual ~Graphics();

    SystemStates& States() { return states_; }

    // Opens the window (or the off-screen surface). False on failure, with
    // the reason in ErrorMessage().
    virtual bool Initiate() = 0;
    virtual std::string ErrorMessage() const = 0;
    // Runs frames until the frame callback returns true or the window is
    // closed with the exit callback's consent.
    virtual void Start() = 0;
    virtual void Shutdown() = 0;

    // Log file: SetLogFile starts it afresh (OpenLogFile) and keeps it open;
    // what stood in its way, or why there is no log, comes back as text
    // (empty when all went well). Log appends the text and a line break.
    std::string SetLogFile(const std::string& path);
    void Log(const std::string& text);

    // Window mode at run time.
    virtual void SetWindowed(bool windowed) = 0;
    bool IsWindowed() const { return states_.windowed; }
    virtual void SetHideMouse(bool hide) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // The desktop's size in pixels, of the display the window is on; a
    // fixed 1920 x 1080 without a screen.
    virtual void DesktopSize(int* w, int* h) const {
        *w = 1920;
        *h = 1080;
    }

    // Saves the next finished frame as a PNG file of that name (the caller
    // chooses it; an empty name saves nothing).
    virtual void Snapshot(const std::string& file) = 0;

    // Seconds of the last frame, and since the layer started.
    virtual float TimerDelta() const = 0;
    virtual float TimerTime() const = 0;
    // A pause that only paces a real screen (loading bars, an idle window):
    // sleeps on a window, passes on the virtual clock when headless.
    virtual void Pause(uint32_t ms);

    // Input, sampled by the engine once a frame. A key or button pressed and
    // let go between two samples reads held for one sample; InputSampled,
    // called after each sample, lets go of it for the next.
    virtual bool KeyState(int key) const = 0;
    virtual void InputSampled() {}
    virtual void MousePos(float* x, float* y) const = 0;
    virtual bool GetEvent(InputEvent* event) = 0;

    // Drawing, between BeginScene and EndScene.
    virtual bool BeginScene() = 0;
    virtual void EndScene() = 0;
    virtual void RenderQuad(const Quad& quad) = 0;
    // Batches sent to the renderer in the last finished frame.
    virtual int DrawCallsLastFrame() const = 0;

    // Textures (32-bit ARGB texels; rows are Width() texels apart).
    virtual TextureHandle TextureCreate(int width, int height) = 0;
    virtual TextureHandle TextureLoad(const std::string& file) = 0;
    virtual void TextureFree(TextureHandle tex) = 0;
    virtual int TextureWidth(TextureHandle tex, bool original = false) const = 0;
    virtual int TextureHeight(TextureHandle tex, bool original = false) const = 0;
    // Pointer to texel (left, top) of the texture; width/height 0 lock all.
    virtual uint32_t* TextureLock(TextureHandle tex, bool readOnly = true, int left = 0, int top = 0,
                                  int width = 0, int height = 0) = 0;
    virtual void TextureUnlock(TextureHandle tex) = 0;
    virtual int TextureCount() const = 0;
    // Lets go of the renderer's copy of each picture loaded from a file that
    // was not drawn since the last call (at a screen change, what the new
    // screen does not show); drawn again, it is unpacked from the file's
    // bytes kept in memory. Handles stay valid. The bytes let go.
    virtual size_t ReleaseUndrawnTextures() { return 0; }

protected:
    SystemStates states_;

private:
    FILE* logFile_ = nullptr;
};

// Creates the layer the program runs on: the headless backend when it was
// asked for (UseHeadless, or TOLLAMIR_HEADLESS=1 in the environment), the
// SDL window otherwise.
std::unique_ptr<Graphics> CreateGraphics();

struct HeadlessOptions {
    float frameSeconds = 0.016f;  // fixed frame time of the virtual clock
    long maxFrames = 0;           // 0: no limit; else the loop ends after this many frames
    // Called before every frame with the frame number (0-based), to script input.
    std::function<void(long frame)> beforeFrame;
    // Turn every frame into pixels as it ends instead of when it is read
    // (slower; the pictures are the same).
    bool drawEveryFrame = false;
    // Called once the main loop has ended, before the program's exit work.
    std::function<void()> loopEnded;
    // The size the window really got, when not the one asked for (0: as
    // asked); the picture is letter-boxed into it.
    int windowWidth = 0, windowHeight = 0;
};
void UseHeadless(const HeadlessOptions& options);
void UseWindow();
bool HeadlessRequested();

}  // namespace platform
