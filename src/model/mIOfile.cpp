#include "model/mIOfile.h"

mIOfile::mIOfile() = default;

mIOfile::~mIOfile() = default;
