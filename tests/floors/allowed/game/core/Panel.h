#pragma once

#include "game/ui/Window.h"
