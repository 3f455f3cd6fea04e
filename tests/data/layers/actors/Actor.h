#pragma once
#include "board/Logic.h"
