<?xml version="1.0"?>
<CSD_data>
<Granostereolab> 1.61 </Granostereolab>
<sample_data>
<name>nan_cells.csd</name>
<short>1</short>
<inter>1.5</inter>
<long>2</long>
<fabric>M</fabric>
<quality>0</quality>
<orientation>P</orientation>
<roundness>5</roundness>
<vesicle_correction>0</vesicle_correction>
</sample_data>
<scale>
<scale_type>log10</scale_type>
<scale_val>3</scale_val>
</scale>
<size1>
<area>40</area>
<data_type><col1>Ell_Major</col1></data_type>
<data_type><col2></col2></data_type>
<outline>
<col1>0.92 </col1>
<col2>0.61 </col2>
<col3> </col3>
<X>0.5 </X>
<Y>1 </Y>
</outline>
<outline>
<col1>0.55 </col1>
<col2>0.4 </col2>
<col3> </col3>
<orient>33 </orient>
<X>0.9 </X>
<Y>2.8 </Y>
</outline>
<outline>
<col1>0.31 </col1>
<col2>0.22 </col2>
<col3> </col3>
<orient>46 </orient>
<X>1.3 </X>
<Y>4.6 </Y>
</outline>
<outline>
<col1>0.74 </col1>
<col2>0.52 </col2>
<col3> </col3>
<X>1.7 </X>
<Y>1.9 </Y>
</outline>
<outline>
<col1>0.18 </col1>
<col2>0.12 </col2>
<col3> </col3>
<orient>72 </orient>
<X>2.1 </X>
<Y>3.7 </Y>
</outline>
<outline>
<col1>0.43 </col1>
<col2>0.3 </col2>
<col3> </col3>
<orient>85 </orient>
<X>2.5 </X>
<Y>1 </Y>
</outline>
<outline>
<col1>0.27 </col1>
<col2>0.21 </col2>
<col3> </col3>
<X>2.9 </X>
<Y>2.8 </Y>
</outline>
<outline>
<col1>0.64 </col1>
<col2>0.35 </col2>
<col3> </col3>
<orient>111 </orient>
<X>3.3 </X>
<Y>4.6 </Y>
</outline>
<outline>
<col1>0.21 </col1>
<col2>0.15 </col2>
<col3> </col3>
<orient>124 </orient>
<X>3.7 </X>
<Y>1.9 </Y>
</outline>
<outline>
<col1>0.36 </col1>
<col2>0.27 </col2>
<col3> </col3>
<X>4.1 </X>
<Y>3.7 </Y>
</outline>
<outline>
<col1>0.15 </col1>
<col2>0.11 </col2>
<col3> </col3>
<orient>150 </orient>
<X>4.5 </X>
<Y>1 </Y>
</outline>
<outline>
<col1>0.49 </col1>
<col2>0.33 </col2>
<col3> </col3>
<orient>163 </orient>
<X>4.9 </X>
<Y>2.8 </Y>
</outline>
</size1>
<notes>
<li>saved by an earlier version, NaN where nothing was measured</li>
</notes>
</CSD_data>
