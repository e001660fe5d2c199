/*
 * Copies a background, size and fill; assigning it to itself changes nothing.
 */
#include <tessarine/page/scene/background.h>

Background& Background::operator=(const Background& other) {
    if (this != &other) {
        SCollagePageSize::operator=(other);
        m_Fill = other.m_Fill;
    }
    return *this;
}
