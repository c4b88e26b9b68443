#include "model/mIOfile.h"

#include "formats/in4/LoadingIn4.h"

mIOfile::mIOfile() : m_loadingIn4(std::make_unique<::LoadingIn4>()) {}

mIOfile::~mIOfile() = default;
