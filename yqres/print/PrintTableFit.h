// A printed table's columns fitted to the texts it will print, before it is drawn: widths, the cells' type size, bands of columns across pages.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CPage;
struct CPrintTableSpec;

// How the cells of one column are printed: their size in points (0 or less: the table's font size) and text flags.
struct CPrintTableCellStyle {
    int size{0};
    unsigned flags{0};
};

// Where the columns of a table go, in the measure of its description (inches or page units).
struct CPrintTableFit {
    double scale{1.0};          // of the cells' type sizes
    std::vector<double> widths; // by column
    // The columns each table across the pages shows, in order; one band for a table that fits. A band after the
    // first begins with the first column again where there is room for it.
    std::vector<std::vector<int>> bands;
    std::vector<double> rights; // the right edge of each band's table

    // A cell's type size as printed: the size itself at full scale, else smaller in whole points, down to 6.
    int Size(int points) const;
};

// Fits the columns of the description (its headings, widths, font size and edges; it is not changed) to what it
// will print: cells[row][column], every row of the table on whatever page, each column's cells in its style.
// Each column is as wide as its widest text, heading included, measured on the page's device, or as wide as the
// description gives it where the table has room for that and the texts; else the columns wider than their texts
// give up the difference in proportion. A table still too wide goes over pages across (`acrossPages`), each band
// of columns after the first beginning with the first column again, in the type the description gives; on one
// page its cells are printed in a smaller type instead, down to 6 points, and where even that is too wide its
// columns are narrowed together to the table's width, the one case that cuts a text. The headings keep the
// table's font size, with which its rows' heights go. The band that holds the last column ends at the table's
// right edge, the last column taking what is left, as a drawn table's does; the other bands end after their
// columns.
CPrintTableFit FitPrintTable(CPage& page, const CPrintTableSpec& spec, const std::vector<CPrintTableCellStyle>& styles,
                             const std::vector<std::vector<std::string>>& cells, bool acrossPages);

// Sets the description, the one the fit was made for, to the table of band `band`: the band's columns in order
// with their headings, their widths and the right edge; its widths are no longer made equal. A band the fit does
// not have changes nothing.
void SetPrintTableBand(CPrintTableSpec& spec, const CPrintTableFit& fit, std::size_t band);
