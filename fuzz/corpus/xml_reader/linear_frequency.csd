<?xml version="1.0"?>
<CSD_data><sample_data><fabric>M</fabric></sample_data><scale><scale_type>lin</scale_type><interval>0.5</interval></scale><number_area><area1>20</area1><data_type>Box_wid</data_type><bin><bin_size>10</bin_size><num1>3</num1></bin><bin><bin_size>NaN</bin_size></bin></number_area></CSD_data>
