// The one place the GL ES 2 API is included from.
#pragma once
#include <GLES2/gl2.h>
