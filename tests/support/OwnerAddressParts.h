#pragma once

#include <QString>

#include "model/mOwner.h"

// An owner's address part by part, as a row of a test table gives it; a part not given is
// empty.
struct OwnerAddressParts {
    const char* region = "";
    const char* district = "";
    const char* settlement = "";
    const char* street = "";
    const char* building = "";
    const char* block = "";
    const char* flat = "";

    // The parts into the owner's address members, as given.
    void giveTo(mOwner& owner) const
    {
        owner.AU_AdressVlasn3_Oblast = QString::fromUtf8(region);
        owner.AU_AdressVlasn4_Raion = QString::fromUtf8(district);
        owner.AU_AdressVlasn51_SeloNazva = QString::fromUtf8(settlement);
        owner.AU_AdressVlasn61_PrNazva = QString::fromUtf8(street);
        owner.AU_AdressVlasn7_NomBud = QString::fromUtf8(building);
        owner.AU_AdressVlasn8_NomKorp = QString::fromUtf8(block);
        owner.AU_AdressVlasn9_NomKv = QString::fromUtf8(flat);
    }
};
