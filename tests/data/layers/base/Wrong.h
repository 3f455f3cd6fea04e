#pragma once
#include "base/Low.h"
#include <QString>
// an upward include, which the test must catch:
#include "app/Top.h"
