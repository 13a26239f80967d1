#pragma once

// A document page of the stock window on a fresh Data folder, built as the window builds it:
// with the window's current values and Return keys, shown and active so focus moves as for a
// user. Rows the test needs go in before open(), as they would be stored before the window opens.

#include "common/returnkeys.h"
#include "documents/currentvalues.h"
#include "driving.h"
#include "testsupport.h"

#include <functional>
#include <memory>

template <typename Page> struct PageFixture {
    TestDatabase db;
    CurrentValues values;
    ReturnKeys keys;
    std::unique_ptr<Page> page;

    // `fill` runs on the built page before it shows, as the window fills its lists.
    void open(const std::function<void(Page &)> &fill = {})
    {
        page = std::make_unique<Page>(values);
        page->registerReturnKeys(keys);
        if (fill)
            fill(*page);
        constexpr int width = 1500;
        constexpr int height = 760;
        page->resize(width, height);
        showActive(page.get());
    }

    Page &p() { return *page; }
};
