#pragma once
#include <math_private.h>
