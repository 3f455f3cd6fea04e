#pragma once
#include "actors/Actor.h"
