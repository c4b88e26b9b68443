#pragma once

#include <QString>
#include <QtGlobal>

// One node of the object tree: its object's key, the text and image shown, its place
// among its siblings and the colours of the multi-selection. Colours are Windows colour
// numbers (blue is 0xFF0000); numbers from 0x80000000 name a system colour.
struct TreeNode {
    static constexpr quint32 kWindowBack = 0x80000005;  // the system window colour
    static constexpr quint32 kWindowText = 0x80000008;  // the system window text colour
    static constexpr quint32 kButtonText = 0x80000012;  // the system button text colour
    static constexpr quint32 kBlue = 0xFF0000;
    static constexpr quint32 kWhite = 0xFFFFFF;
    static constexpr quint32 kBlack = 0x0;

    QString key;
    QString text;
    QString image;
    // Indices into the node list; -1 for none.
    int parent = -1;
    int firstChild = -1;
    int lastChild = -1;
    int next = -1;
    int previous = -1;
    int childCount = 0;
    bool expanded = false;
    quint32 backColor = kWindowBack;
    quint32 foreColor = kWindowText;
};
