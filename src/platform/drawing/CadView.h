#pragma once

// The part of the drawing a view shows: its centre and its size in drawing units. A window
// of another shape shows at least this much.
struct CadView {
    double centreX = 210.0;
    double centreY = 148.5;
    double width = 420.0;
    double height = 297.0;
};
