#pragma once

#include "game/core/Panel.h"
