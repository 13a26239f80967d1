#pragma once

#include "shopgenerator.h"
#include "testsupport.h"

#include <QTemporaryDir>

// A generated shop (the same rows for the same scale and seed) in a temporary Data folder, with
// the thirteen connections open and the scripted dialogs installed; everything is undone when it
// goes. For checks that must hold on a shop's worth of trade, not only on a few rows.
class GeneratedShop {
public:
    explicit GeneratedShop(ShopScale scale = ShopScale::Small, quint64 seed = 1);
    ~GeneratedShop();
    GeneratedShop(const GeneratedShop &) = delete;
    GeneratedShop &operator=(const GeneratedShop &) = delete;

    QString dataFolder() const;
    ScriptedDialogs dialogs;

private:
    QTemporaryDir m_dir;
    Dialogs *m_previousDialogs = nullptr;
};
