#include "game/level/g_int_view.h"

namespace game {
namespace _G_INT_VIEW {

bool viewMode = false;

}  // namespace _G_INT_VIEW
}  // namespace game
