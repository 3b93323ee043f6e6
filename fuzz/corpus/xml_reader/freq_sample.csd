<?xml version="1.0"?>
<CSD_data>
<Granostereolab> 1.61 </Granostereolab>
<sample_data>
<name>freq.csd</name>
<short>1</short>
<inter>1.5</inter>
<long>2</long>
<fabric>M</fabric>
<quality>10</quality>
<orientation>P</orientation>
<roundness>0</roundness>
<vesicle_correction>0</vesicle_correction>
</sample_data>
<scale>
<scale_type>custom</scale_type>
<bin_list> "10","5","2.5"</bin_list>
</scale>
<number_area>
<area1>20</area1>
<data_type>Box_Wid</data_type>
<bin>
<bin_size> 10</bin_size>
<num1> 3</num1>
</bin>
<bin>
<bin_size> 5</bin_size>
<num1> </num1>
</bin>
</number_area> 
<notes>
</notes>
</CSD_data>
