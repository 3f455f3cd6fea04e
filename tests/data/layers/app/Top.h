#pragma once
#include "base/Low.h"
#include "board/Logic.h"
