#pragma once

#include "runtime/DateTime.h"
#include "database/Engine.h"
