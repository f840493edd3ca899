// The started program with its Configure dialog at hand, for the tests that
// pick places in it.
#pragma once

#include <QComboBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "app/ConfigureSettings.h"
#include "app/FormConfigure.h"
#include "app/RenderedMapView.h"
#include "render/Projection.h"
#include "tests/app/DialogFixture.h"

namespace lumora::test {

struct ConfigureShell : StartedShell {
    FormConfigure& d() { return w().Configure(); }
    // Paints the mask with one zone code over a box of longitudes and
    // latitudes.
    void PaintMask(int code, float lonWest, float lonEast, float latSouth, float latNorth) {
        map.mask.FilledBox(LonToMaskX(lonWest), latNorth, LonToMaskX(lonEast), latSouth,
                           qRgb(code, 17, 99));
    }
    void PickCity(const char* name) {
        const int at = d().ComboCityName->findText(QString::fromLatin1(name));
        ASSERT_GE(at, 0) << name;
        d().ComboCityName->setCurrentIndex(at);
        d().ComboCityName_Click();
    }
    // Picks the city of a table entry: two entries may share a name.
    void PickCityEntry(int entry) {
        const int at = d().ComboCityName->findData(entry);
        ASSERT_GE(at, 0) << "entry " << entry;
        d().ComboCityName->setCurrentIndex(at);
        d().ComboCityName_Click();
    }
    // Reads the program's own built-in mask, as loaded at start-up.
    void UseBuiltInMask() {
        RenderedMapView rendered;
        ASSERT_TRUE(rendered.Load().Ok());
        rendered.SizePictures(s());
        map.mask = rendered.Pictures().PictureTZmask;
    }
    void ExpectPositions(const LocationPositions& p) {
        EXPECT_EQ(d().Positions(), p);
        // Each pair has its one option chosen.
        EXPECT_EQ(d().OptionSetLat[1]->isChecked(), p.south);
        EXPECT_EQ(d().OptionSetLat[0]->isChecked(), !p.south);
        EXPECT_EQ(d().OptionSetLong[1]->isChecked(), p.west);
        EXPECT_EQ(d().OptionSetLong[0]->isChecked(), !p.west);
    }
};

}  // namespace lumora::test
