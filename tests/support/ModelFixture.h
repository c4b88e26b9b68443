#pragma once

#include <QStringList>
#include <memory>

#include "app/AppState.h"
#include "model/mProj.h"
#include "support/FreshApp.h"

// A fresh application with one empty project that is the current project.
class ModelFixture : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        project = std::make_shared<mProj>(&app());
        app().curProj = project;
    }

    std::shared_ptr<mProj> project;
};

// The keys of a collection in list order, read from each element's key member.
template <class Collection, class Element>
QStringList keysOf(const Collection& collection, QString Element::*keyMember)
{
    QStringList keys;
    for (const auto& element : collection) keys << (*element).*keyMember;
    return keys;
}
