<?xml version="1.0"?>
<CSD_data>
<Granostereolab> 1.61 </Granostereolab>
<sample_data>
<name>frequency-data.csd</name>
<short>1.00</short>
<inter>2.00</inter>
<long>3.00</long>
<fabric>M</fabric>
<quality>10</quality>
<orientation>P</orientation>
<roundness>0</roundness>
<vesicle_correction>0</vesicle_correction>
</sample_data>
<scale>
<scale_type>log10</scale_type>
<scale_val>3</scale_val>
</scale>
<number_area>
<area1>250</area1>
<data_type>Box_Len</data_type>
<bin>
<bin_size> 10</bin_size>
<num1> 0</num1>
</bin>
<bin>
<bin_size> 6.31</bin_size>
<num1> 3</num1>
</bin>
<bin>
<bin_size> 3.98</bin_size>
<num1> 11</num1>
</bin>
<bin>
<bin_size> 2.51</bin_size>
<num1> 26</num1>
</bin>
<bin>
<bin_size> 1.58</bin_size>
<num1> 41</num1>
</bin>
<bin>
<bin_size> 1</bin_size>
<num1> 47</num1>
</bin>
<bin>
<bin_size> 0.631</bin_size>
<num1> 38</num1>
</bin>
<bin>
<bin_size> 0.398</bin_size>
<num1> 19</num1>
</bin>
<bin>
<bin_size> 0.251</bin_size>
<num1> 0</num1>
</bin>
</number_area> 
<notes>
</notes>
</CSD_data>
