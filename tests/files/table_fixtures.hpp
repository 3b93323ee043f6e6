#pragma once
// Results tables as image-analysis programs write them, for the tests of the table reader,
// the import and the command line. The outlines are ellipses whose measures are known.
#include <string>

namespace fixtures {

// ImageJ's "Save As" of the Results window, uncalibrated (pixels): a first column of row
// numbers whose name is blank, "Perim." and "Circ." with their dots. Row 1 is an ellipse
// of semi-axes 20 and 10 px at 30 degrees, row 2 a circle, row 4 a speck of 4 x 2 px.
inline const std::string ImageJTable =
    " ,Area,Mean,X,Y,Perim.,Major,Minor,Angle,Circ.,Feret,FeretX,FeretY,FeretAngle,MinFeret,AR,Round,Solidity\n"
    "1,628.319,255,100.500,50.250,96.884,40.000,20.000,30.000,0.841,40.500,80.500,50.250,31.000,19.600,2.000,0.500,0.985\n"
    "2,706.858,255,300.000,120.000,94.248,30.000,30.000,0.000,1.000,30.400,285.000,120.000,45.000,29.800,1.000,1.000,0.985\n"
    "3,1005.310,255,220.000,400.000,168.080,80.000,16.000,135.000,0.447,80.600,180.000,400.000,134.000,15.700,5.000,0.200,0.985\n"
    "4,6.283,255,10.000,10.000,9.688,4.000,2.000,90.000,0.841,4.100,8.000,10.000,90.000,2.000,2.000,0.500,0.985\n"
    "5,981.748,255,500.000,300.000,121.106,50.000,25.000,179.900,0.841,50.300,475.000,300.000,1.500,24.600,2.000,0.500,0.985\n";

// The same measures re-saved by a spreadsheet in a German locale: "CSV UTF-8" with its
// byte order mark, semicolons, decimal commas, CR LF line ends and a quoted label.
inline const std::string SemicolonTable =
    "\xEF\xBB\xBF"
    "Label;Area;Major;Minor;Angle;X;Y\r\n"
    "\"basalt; thin section 1\";628,319;40;20;30;100,5;50,25\r\n"
    "\"basalt; thin section 1\";706,858;30;30;0;300;120\r\n"
    "\"basalt; thin section 1\";1005,31;80;16;135;220;400\r\n";

// Another program's table of fitted ellipses in micrometres, with semi-axes and its own
// names: it needs a mapping (--length a_um --width b_um --angle theta --x cx --y cy).
inline const std::string SemiAxisTable =
    "id\ta_um\tb_um\ttheta\tcx\tcy\n"
    "17\t250\t100\t60\t1000\t2000\n"
    "18\t120\t80\t150\t3000\t500\n";

// Two sections of one sample, each an image of 1000 x 800 px.
inline const std::string SectionA =
    " ,Area,X,Y,Major,Minor,Angle\n"
    "1,314.159,100,100,20,20,0\n"
    "2,471.239,900,700,30,20,45\n";
inline const std::string SectionB =
    " ,Area,X,Y,Major,Minor,Angle\n"
    "1,314.159,50,400,20,20,0\n"
    "2,1256.637,500,500,40,40,0\n"
    "3,157.080,950,50,20,10,90\n";

}  // namespace fixtures
