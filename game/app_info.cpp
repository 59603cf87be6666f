#include "game/app_info.hpp"
